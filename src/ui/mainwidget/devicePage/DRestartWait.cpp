/*
 * Waits for one restarted keyboard, remembered by its serial and model name, using a single-shot
 * timer. start arms the wait and cancel clears it. When the time runs out while the page is busy,
 * the decision is put off by 100 ms at a time.
 */
#include "DRestartWait.h"

#include "DDeviceKeyboardLink.h"

#include <QDebug>

#include <utility>

DRestartWait::DRestartWait(Host host)
    : m_host(std::move(host))
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { over(); });
}

void DRestartWait::start(const QString &serial, const QString &likeName)
{
    m_serial = serial;
    m_likeName = likeName;
    m_timer.start(kWaitMs);
}

void DRestartWait::cancel()
{
    m_serial.clear();
    m_likeName.clear();
    m_timer.stop();
}

void DRestartWait::over()
{
    if (m_serial.isEmpty())
        return;
    if (m_host.busy()) {
        m_timer.start(100);
        return;
    }
    qDebug() << "The restarted keyboard did not come back in time:" << m_serial;
    // The wait is cleared first, so gaveUp finds nothing awaited.
    cancel();
    m_host.gaveUp();
}

bool DRestartWait::isAwaited(const DDeviceKeyboardLink *link) const
{
    return !m_serial.isEmpty() && link && link->getSN() == m_serial && link->getLikeName() == m_likeName;
}
