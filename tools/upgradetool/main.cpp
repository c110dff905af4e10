// UpgradeAppTool <update folder> <application folder> <executable> <version>
// with VELKAN_RUNNING_VERSION in the environment: the version of the
// application that starts it, which the new version must be newer than.
// Installs a downloaded application update (see UpgradeInstaller.h). Exits 0
// when the new version was started; otherwise non-zero with the reason on
// standard error, the installed folder as it was.
#include "UpgradeInstaller.h"
#include "trust/SignedDigestList.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments();
    arguments.removeFirst();
    UpgradeOptions options;
    QString error;
    if (!UpgradeInstaller::parseArguments(arguments, options, &error)) {
        std::fprintf(stderr, "UpgradeAppTool: %s\n", qPrintable(error));
        return UpgradeInstaller::BadArguments;
    }
    // The key that was installed with this program, never one from the user's folders.
    options.publicKeyPath =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(SignedDigestList::kPublicKeyFileName);
    options.runningVersion = qEnvironmentVariable("VELKAN_RUNNING_VERSION");
    bool ok = false;
    const int wait = qEnvironmentVariableIntValue("VELKAN_UPGRADETOOL_WAIT_MS", &ok);
    if (ok && wait >= 0)
        options.waitMs = wait;
    options.holdAfterStaging = qEnvironmentVariableIsSet("VELKAN_UPGRADETOOL_HOLD");
    UpgradeInstaller installer;
    const int code = installer.run(options);
    if (code != UpgradeInstaller::Ok)
        std::fprintf(stderr, "UpgradeAppTool: %s\n", qPrintable(installer.error()));
    return code;
}
