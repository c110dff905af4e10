#include "DLogFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTextStream>

namespace {
// Never destroyed: detached threads (the internet poll) may log while the
// process exits.
QMutex &logMutex()
{
    static QMutex *mutex = new QMutex; // thread-safe static initialisation
    return *mutex;
}

QString &logDirStorage()
{
    static QString *dir = new QString;
    return *dir;
}
} // namespace

QString logDirPath()
{
    QMutexLocker lock(&logMutex());
    return logDirStorage();
}

QString clearOldLogFiles(const QString &subFolder, const QDateTime &now)
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!subFolder.isEmpty()) {
        base += QLatin1Char('/') + subFolder;
        QDir().mkpath(base);
    }
    const QString dir = QDir::toNativeSeparators(base + QStringLiteral("/logDir"));
    QDir().mkpath(dir);
    {
        QMutexLocker lock(&logMutex());
        logDirStorage() = dir;
    }

    // Linux keeps no reliable creation time on every file system; a day file's
    // last change is the end of its day's writing, which is what ageing needs.
    const QDateTime limit = now.addDays(-7);
    QDir folder(dir);
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &fi : entries) {
        if (fi.lastModified() < limit)
            folder.remove(fi.fileName());
    }
    return dir;
}

QString formatLogLine(const QString &file, int line, const QDateTime &when, const QString &msg)
{
    return QStringLiteral("[%1]-[flie:%2    line:%3    datetime:%4]--------------------> %5")
        .arg(QStringLiteral("Debug"), file, QString::number(line),
             when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), msg);
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (type != QtDebugMsg)
        return;
    QMutexLocker lock(&logMutex());
    const QString &dir = logDirStorage();
    if (dir.isEmpty())
        return;
    const QString line = formatLogLine(context.file ? QString::fromLocal8Bit(context.file) : QString(),
                                       context.line, QDateTime::currentDateTime(), msg);
    const QString name = dir + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                         + QStringLiteral(".log");
    QFile file(name);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return; // an unwritable log loses the line, never the program
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << line << "\r\n";
    out.flush();
    file.close();
}
