#include "DLogFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTextStream>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>
#include <sys/stat.h>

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

// stderr may be a pipe whose reader has gone (a crash notice started by a
// process that was waited for, a closed terminal): the line is lost then, but
// the SIGPIPE that would end the program is taken back.
void writeToStderr(const QByteArray &text)
{
    sigset_t pipeSet, old, pending;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    sigpending(&pending);
    const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipeSet, &old);
    const ssize_t n = ::write(STDERR_FILENO, text.constData(), size_t(text.size()));
    if (n < 0 && errno == EPIPE && !alreadyPending) {
        const timespec zero{0, 0};
        sigtimedwait(&pipeSet, nullptr, &zero);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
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

    // Only the files this log writes; anything else a user keeps here stays.
    const QDateTime limit = now.addDays(-7);
    QDir folder(dir);
    const QFileInfoList entries = folder.entryInfoList({QStringLiteral("*.log")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &fi : entries) {
        if (logFileCreationTime(fi.filePath()) < limit)
            folder.remove(fi.fileName());
    }
    return dir;
}

QDateTime logFileCreationTime(const QString &path)
{
    struct statx sx {};
    const QByteArray name = QFile::encodeName(path);
    if (::statx(AT_FDCWD, name.constData(), AT_SYMLINK_NOFOLLOW, STATX_BTIME | STATX_MTIME, &sx) == 0) {
        // Not every file system keeps a birth time; the mask says which was filled in.
        const statx_timestamp &t = (sx.stx_mask & STATX_BTIME) ? sx.stx_btime : sx.stx_mtime;
        if (sx.stx_mask & (STATX_BTIME | STATX_MTIME))
            return QDateTime::fromMSecsSinceEpoch(qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000);
    }
    return QFileInfo(path).lastModified();
}

QString logLevelWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("Debug");
    case QtInfoMsg:
        return QStringLiteral("Info");
    case QtWarningMsg:
        return QStringLiteral("Warning");
    case QtCriticalMsg:
        return QStringLiteral("Critical");
    case QtFatalMsg:
        return QStringLiteral("Fatal");
    }
    return QStringLiteral("Debug");
}

QString formatLogLine(const QString &file, int line, const QDateTime &when, const QString &msg)
{
    return formatLogLine(QtDebugMsg, file, line, when, msg);
}

QString formatLogLine(QtMsgType type, const QString &file, int line, const QDateTime &when, const QString &msg)
{
    return QStringLiteral("[%1]-[flie:%2    line:%3    datetime:%4]--------------------> %5")
        .arg(logLevelWord(type), file, QString::number(line),
             when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), msg);
}

void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    const QString line = formatLogLine(type, context.file ? QString::fromLocal8Bit(context.file) : QString(),
                                       context.line, QDateTime::currentDateTime(), msg);
    QMutexLocker lock(&logMutex());
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        // Someone running the program from a terminal sees what went wrong.
        writeToStderr(line.toLocal8Bit() + '\n');
    }
    const QString &dir = logDirStorage();
    if (dir.isEmpty())
        return;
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
