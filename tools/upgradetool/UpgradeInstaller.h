#pragma once
// The upgrade program's work, apart from its main() so that tests can read it:
// refuse a version not newer than the running one, wait for the application to
// end, check every file of the update against the digest list signed for this
// version, build the new application folder beside the old one,
// swap the two by rename and start the new version. Until the swap the
// installed folder is not touched; a failure after it swaps back.
#include <QString>
#include <QStringList>

struct UpgradeOptions
{
    QString updateDir; // the local update folder; its list is updateDir + ".sha256" (+ ".sig")
    QString appDir;    // the installed application folder
    QString exeName;   // the application's file name inside appDir
    QString version;   // the new version, "V_" digits "." digits "." digits
    QString runningVersion; // the version that started the upgrade; the new one must be newer
    QString publicKeyPath;
    int waitMs = 30000;            // for the application to end
    bool holdAfterStaging = false; // tests: stop after staging until stdin closes
};

class UpgradeInstaller
{
public:
    enum Exit : int { Ok = 0, BadArguments = 2, StillRunning = 3, CheckFailed = 4, StagingFailed = 5,
                      SwapFailed = 6, StartFailed = 7 };

    // Reads the four arguments (program name excluded).
    static bool parseArguments(const QStringList &arguments, UpgradeOptions &out, QString *error);
    int run(const UpgradeOptions &options);
    QString error() const { return m_error; }

    static QString stagingPath(const QString &appDir, const QString &version);
    // Whether a process runs appDir/exeName (by /proc/<pid>/exe).
    static bool isRunning(const QString &exePath);

private:
    bool fail(const QString &text);
    bool copyTree(const QString &from, const QString &to);
    bool overlay(const QString &updateDir, const QStringList &files, const QString &staging);
    bool swap(const QString &a, const QString &b);

    QString m_error;
};
