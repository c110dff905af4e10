#include "DCrashNotice.h"

#include "QtLinguist.h"
#include "crash/CrashHandler.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

#include <csignal>

#include <cstring>

bool DCrashNotice::isNoticeInvocation(int argc, char **argv)
{
    return argc > 1 && std::strcmp(argv[1], kArgument) == 0;
}

QString DCrashNotice::title()
{
    return QObject::tr("Software exit");
}

QString DCrashNotice::text()
{
    return QStringLiteral("<FONT size=3><div><b>%1</b></div>").arg(QObject::tr("Conflict, software out of operation!"));
}

int DCrashNotice::run(int argc, char **argv)
{
    // Started by a dying process: its stderr may be a pipe nobody reads any
    // more, and a message written there must not end the notice.
    std::signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);
    QtLinguist linguist;
    const QString ini = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                        QStringLiteral("/UserConfig/VelkanConfig.ini");
    QSettings user(ini, QSettings::IniFormat);
    const int language = user.value(QStringLiteral("Language/selectLanguageIndex"), -1).toInt();
    linguist.loadLanguage(language == -1 ? linguist.systemLanguageIndex() : language);

    // Tests record the notice instead of waiting for a click on it.
    const QString record = qEnvironmentVariable("VELKAN_TEST_NOTICE_FILE");
    if (!record.isEmpty()) {
        QFile file(record);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        QTextStream out(&file);
        out.setCodec("UTF-8");
        out << title() << '\n' << text() << '\n';
        return 0;
    }
    QMessageBox::critical(nullptr, title(), text(), QMessageBox::Ok);
    return 0;
}

bool DCrashNotice::installHandler(const char *argv0)
{
    Q_UNUSED(argv0);
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    velkan::sys::CrashHandlerConfig config;
    // Missing ancestors first, so that the handler's one-level mkdir calls build the chain.
    QStringList chain;
    for (QDir d(base); !d.exists() && !d.isRoot(); d.setPath(QFileInfo(d.absolutePath()).path()))
        chain.prepend(d.absolutePath());
    chain.removeAll(base);
    config.folders << chain << base << base + QStringLiteral("/dump");
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!self.isEmpty()) {
        config.noticeProgram = self;
        config.noticeArguments << QString::fromLatin1(kArgument);
    }
    return velkan::sys::installCrashHandler(config);
}
