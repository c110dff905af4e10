#pragma once
// The notice after a crash. The crashing process cannot safely show a window,
// so its handler starts the program again with kArgument and this shows it.
#include <QString>

class DCrashNotice
{
public:
    static constexpr const char *kArgument = "--crash-notice";

    static bool isNoticeInvocation(int argc, char **argv);
    // Runs the notice as the whole process; returns its exit code.
    static int run(int argc, char **argv);

    static QString title();
    static QString text();

    // Prepares the crash handler: dump folder under the application data
    // folder, notice by this executable. Call once the application name is set.
    static bool installHandler(const char *argv0);
};
