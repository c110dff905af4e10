#pragma once
// What the loader tests share: every log line kept (and echoed to stderr) for
// the assertions on what the loader said, and the signed-list fixture.
#include <QFile>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace logcollector {

inline QStringList &lines()
{
    static QStringList l;
    return l;
}

inline QMutex &mutex()
{
    static QMutex m;
    return m;
}

inline void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    QMutexLocker lock(&mutex());
    lines() << text;
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

inline QStringList linesWith(const QString &text)
{
    QMutexLocker lock(&mutex());
    return lines().filter(text);
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString dataDir()
{
    return qEnvironmentVariable("VELKAN_SOURCE_DIR") + QStringLiteral("/tests/dynlib/data");
}

} // namespace logcollector
