/*
 * Turns termination signals into an event-loop quit through a pipe: installHandlers() opens it and
 * routes the signals to a handler that writes one byte, and the object's notifier drains the pipe
 * and quits; the destructor restores default handling and closes the pipe.
 */
#include "DQuitOnSignal.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
int g_pipe[2] = {-1, -1};
const int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onTerminate(int sig)
{
    // write may change errno, which the interrupted code could be reading.
    const int saved = errno;
    const unsigned char b = static_cast<unsigned char>(sig);
    if (g_pipe[1] >= 0)
        (void)::write(g_pipe[1], &b, 1);
    errno = saved;
}
} // namespace

bool DQuitOnSignal::installHandlers()
{
    if (g_pipe[0] >= 0)
        return true;
    // Non-blocking, so neither the handler's write nor the drain loop in onSignal can hang.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return false;
    }
    struct sigaction sa {};
    sa.sa_handler = onTerminate;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : kSignals)
        sigaction(sig, &sa, nullptr);
    return true;
}

DQuitOnSignal::DQuitOnSignal(QObject *parent)
    : QObject(parent)
{
    if (!installHandlers()) {
        qWarning("Termination signals not handled: no pipe");
        return;
    }
    // A signal that came before this point waits in the pipe and is seen
    // as soon as the event loop runs.
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &DQuitOnSignal::onSignal);
}

DQuitOnSignal::~DQuitOnSignal()
{
    if (!m_notifier)
        return;
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    for (int sig : kSignals)
        sigaction(sig, &sa, nullptr);
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    // Reset so that a later installHandlers() opens a fresh pipe.
    g_pipe[0] = g_pipe[1] = -1;
}

void DQuitOnSignal::onSignal()
{
    unsigned char b = 0;
    // Several queued signals give one quit; the log names the last one read.
    while (::read(g_pipe[0], &b, 1) == 1) {
    }
    qDebug() << "Termination signal" << int(b) << "received, quitting";
    QCoreApplication::quit();
}
