#pragma once
// LogLines: every log line of the process kept for a test's assertions on
// what the program said, also from worker threads; the handler that was
// installed before (the log file's) still gets each line.
//
//     initTestCase(): DDataManager::instance(); LogLines::install();  // after the log file's handler
//     LogLines::clear(); ...; QVERIFY2(LogLines::contains("came back with"), qPrintable(LogLines::text()));
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace LogLines {

struct State {
    QMutex mutex;
    QStringList lines;
    QtMessageHandler previous = nullptr;
};

inline State &state()
{
    static State s;
    return s;
}

inline void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    State &s = state();
    {
        QMutexLocker lock(&s.mutex);
        s.lines << text;
    }
    if (s.previous)
        s.previous(type, context, text);
}

inline void install()
{
    state().previous = qInstallMessageHandler(collect);
}

inline void clear()
{
    QMutexLocker lock(&state().mutex);
    state().lines.clear();
}

inline bool contains(const QString &part)
{
    QMutexLocker lock(&state().mutex);
    for (const QString &line : state().lines)
        if (line.contains(part))
            return true;
    return false;
}

inline QString text()
{
    QMutexLocker lock(&state().mutex);
    return state().lines.join(QLatin1Char('\n'));
}

} // namespace LogLines
