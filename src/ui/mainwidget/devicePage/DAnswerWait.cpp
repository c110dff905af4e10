/*
 * Runs a nested event loop until a condition holds, a deadline passes or the owner is destroyed.
 * Each wait saves the outer wait's loop and condition and restores them on exit, so wake() and
 * quit() always reach the innermost one.
 */
#include "DAnswerWait.h"

#include <QEventLoop>
#include <QTimer>

DAnswerWait::DAnswerWait(QObject *owner)
    : m_owner(owner)
{
}

bool DAnswerWait::waitFor(const std::function<bool()> &done, int ms)
{
    if (done())
        return true;
    QEventLoop loop;
    QEventLoop *outer = m_loop;
    m_loop = &loop;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &done] {
        if (done())
            loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(m_owner, &QObject::destroyed, &loop, &QEventLoop::quit);
    const std::function<bool()> *outerDone = m_done;
    m_done = &done;
    poll.start();
    deadline.start(ms);
    // The result is read again after the loop, so a wait ended early by quit() or by the owner
    // still reports the true state.
    loop.exec();
    m_loop = outer;
    m_done = outerDone;
    return done();
}

void DAnswerWait::wake()
{
    if (m_loop && m_done && (*m_done)())
        m_loop->quit();
}

void DAnswerWait::quit()
{
    if (m_loop)
        m_loop->quit();
}
