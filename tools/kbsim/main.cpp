// velkan-kbsim: plays keyboards from the model table on a local socket.
#include "core/SimModel.h"
#include "core/SimServer.h"

#include <velkansdk/VelkanHid.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>
#include <cstdio>
#include <unistd.h>

namespace {
// A self-pipe for signals: the handler only writes one byte to the write end, and a
// QSocketNotifier on the read end calls quit from inside the event loop, so nothing beyond write()
// runs in signal context. Both ends stay -1 unless pipe() succeeds.
int g_sigPipe[2] = {-1, -1};
void onSignal(int)
{
    // The byte's value is never read; the read end becoming readable is the whole message. The
    // write result is dropped because a signal handler has nothing useful to do on failure.
    const char c = 1;
    ssize_t r = ::write(g_sigPipe[1], &c, 1);
    (void)r;
}
} // namespace

int main(int argc, char **argv)
{
    // A USB frame is 1 ms; the default 50 us timer slack would blur it.
    prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velkan-kbsim"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Keyboard simulator for Velkan."));
    p.addHelpOption();
    QCommandLineOption socketOpt(QStringLiteral("socket"), QStringLiteral("Socket path (default: $VELKAN_SIM_SOCKET)."),
                                 QStringLiteral("path"));
    QCommandLineOption defaultsOpt(QStringLiteral("default-keyboards"),
                                   QStringLiteral("Plug the default test keyboards (VK75HE-RGB, VK87RGB, VK68W-RGB through its dongle)."));
    QCommandLineOption plugOpt(QStringLiteral("plug"),
                               QStringLiteral("Plug a keyboard: LIKE, LIKE:dongle, LIKE:mode=N or LIKE:drive=F (chip-vendor device). Repeatable."),
                               QStringLiteral("keyboard"));
    QCommandLineOption stateOpt(QStringLiteral("state"), QStringLiteral("Folder for what keyboards keep (serial numbers)."),
                                QStringLiteral("dir"));
    QCommandLineOption logOpt(QStringLiteral("log"), QStringLiteral("Append every report, in hex with a time stamp, to this file."),
                              QStringLiteral("file"));
    QCommandLineOption noPacingOpt(QStringLiteral("no-pacing"),
                                   QStringLiteral("Answer at once instead of one report per millisecond."));
    QCommandLineOption modelsOpt(QStringLiteral("models"), QStringLiteral("Model table file (default: the SDK's)."),
                                 QStringLiteral("file"));
    p.addOptions({socketOpt, defaultsOpt, plugOpt, stateOpt, logOpt, noPacingOpt, modelsOpt});
    p.process(app);

    // --socket takes precedence over VELKAN_SIM_SOCKET; if both are empty the program exits with
    // 2, the code used for every setup error before listening.
    QString socket = p.value(socketOpt);
    if (socket.isEmpty())
        socket = qEnvironmentVariable("VELKAN_SIM_SOCKET");
    if (socket.isEmpty()) {
        std::fprintf(stderr, "velkan-kbsim: no socket path (--socket or VELKAN_SIM_SOCKET)\n");
        return 2;
    }

    // An unreadable --models file is fatal. Without the option the SDK's built-in table is used;
    // if that returns null, the table stays empty and the parse below decides.
    QByteArray table;
    if (p.isSet(modelsOpt)) {
        QFile f(p.value(modelsOpt));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "velkan-kbsim: cannot read %s\n", qPrintable(f.fileName()));
            return 2;
        }
        table = f.readAll();
    } else if (const char *t = CVelkanHid_ModelTableJson()) {
        table = t;
    }
    // Parse errors are only printed; startup goes on as long as at least one model came out of the
    // table.
    QStringList errors;
    const QList<kbsim::SimModel> models = kbsim::parseModelTable(table, &errors);
    for (const QString &e : errors)
        std::fprintf(stderr, "velkan-kbsim: %s\n", qPrintable(e));
    if (models.isEmpty()) {
        std::fprintf(stderr, "velkan-kbsim: no usable model in the model table\n");
        return 2;
    }

    kbsim::SimServer server;
    server.setModels(models);
    server.setPacing(!p.isSet(noPacingOpt));
    QString stateDir = p.value(stateOpt);
    // Without --state, serial numbers are kept under Qt's generic data folder, in a velkan-kbsim
    // subfolder.
    if (stateDir.isEmpty())
        stateDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/velkan-kbsim");
    server.setStateDir(stateDir);
    if (p.isSet(logOpt))
        server.setLogFile(p.value(logOpt));
    QString error;
    // A listen failure exits with 1, unlike the 2 of argument and model-table errors.
    if (!server.listen(socket, &error)) {
        std::fprintf(stderr, "velkan-kbsim: %s\n", qPrintable(error));
        return 1;
    }

    QStringList specs = p.values(plugOpt);
    // The default keyboards are put in front of the --plug specs, so they are plugged before them.
    if (p.isSet(defaultsOpt))
        specs = QStringList{QStringLiteral("VK75HE-RGB"), QStringLiteral("VK87RGB"), QStringLiteral("VK68W-RGB:dongle")} + specs;
    for (const QString &plugArg : specs) {
        // Example: "VK68W-RGB:dongle:mode=2" splits into the model name, then dongle (true) and
        // mode (2). Unknown parts are ignored, and a non-numeric mode= gives 0 through toInt.
        const QStringList parts = plugArg.split(QLatin1Char(':'));
        QJsonObject opts;
        for (int i = 1; i < parts.size(); ++i) {
            if (parts[i] == QLatin1String("dongle"))
                opts.insert(QStringLiteral("dongle"), true);
            else if (parts[i].startsWith(QLatin1String("drive=")))
                opts.insert(QStringLiteral("drive"), parts[i].mid(6));
            else if (parts[i].startsWith(QLatin1String("mode=")))
                opts.insert(QStringLiteral("mode"), parts[i].mid(5).toInt());
        }
        // A failed plug is only reported; the server keeps running with whatever did plug.
        if (server.plug(parts.value(0), opts, &error).isEmpty())
            std::fprintf(stderr, "velkan-kbsim: cannot plug %s: %s\n", qPrintable(plugArg), qPrintable(error));
    }

    // SIGTERM/SIGINT end the event loop cleanly (the state file is written).
    if (::pipe(g_sigPipe) == 0) {
        std::signal(SIGTERM, onSignal);
        std::signal(SIGINT, onSignal);
        auto *n = new QSocketNotifier(g_sigPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(n, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    }
    // Ignoring SIGPIPE keeps a write to a client that has already closed from killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    // A quit command from a control client ends the event loop the same way a signal does.
    QObject::connect(&server, &kbsim::SimServer::quitRequested, &app, &QCoreApplication::quit);
    std::fprintf(stderr, "velkan-kbsim: listening on %s\n", qPrintable(socket));
    return app.exec();
}
