#include "MainHidInterFace.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>

#include <algorithm>

#include <chrono>
#include <thread>

#include <velkansdk/VelkanHid.h>

#include "DDataManager.h"
#include "DDeviceHidCmdSend.h"
#include "hidReportData.h"

namespace {
// One SDK pacing period: 100 units of 10 us, one report per 1 ms frame towards
// the keyboard, as full-speed USB carries it.
constexpr int kPacingPeriod = 100;
// Safety net for the idle wait; wakes are signalled, so this only bounds how long
// a lost wake could keep a report waiting.
constexpr int kIdleWaitMs = 1000;
constexpr std::chrono::milliseconds kHandshakePeriod{1000};
} // namespace

MainHidInterFace::MainHidInterFace(int threadIndex, QString strHidName, QObject* parent)
    : QThread(parent)
    , m_threadIndex(threadIndex)
    , m_strHidName(std::move(strHidName))
{
    m_pacingTimerValid =
        CVelkanHid_highPrecisionTimerInit(&m_timerHandle, &m_eventHandle) == 0;
    if (m_pacingTimerValid)
        CVelkanHid_highPrecisionTimerStart(m_timerHandle, m_eventHandle);

    velkanModelInfo info{};
    const QByteArray name = m_strHidName.toUtf8();
    if (CVelkanHid_GetModelInfo(name.constData(), &info) && info.lightFrameDepth == 10)
        m_lightBatchDepth = 10;
}

MainHidInterFace::~MainHidInterFace()
{
    qDebug() << "________________________ MainHidInterFace::~MainHidInterFace() ........";
    closeHid();
    if (m_pacingTimerValid) {
        CVelkanHid_highPrecisionTimerStop(m_timerHandle, m_eventHandle);
        m_pacingTimerValid = false;
    }
}

int MainHidInterFace::openHid(QString path)
{
    m_devicePath = path;
    m_devicePathLatin1 = path.toLatin1();
    const int handle = CVelkanHid_OpenPath(m_devicePathLatin1.constData());
    if (handle == 0) {
        qDebug() << "Unable to open device [Error]";
        m_isOpen = false;
        return -1;
    }
    m_handle = handle;
    qDebug().noquote() << "Open device success; HidName:" << m_strHidName;
    m_isOpen = true;
    onShakeHandsRuning();
    if (pushCmdData(DDeviceHidCmdSend::buildInquireDeviceSn().data()) < 0)
        qDebug() << "---------- *** Inquire [Device SN] Failed *** ----------";
    m_ShakeHandsRunNum = 0;
    CVelkanHid_SetNonblocking(handle, 1);
    emit sigOpenHidSuccessful();
    return 0;
}

void MainHidInterFace::closeHandleHere()
{
    const int handle = m_handle.exchange(0);
    if (handle != 0)
        CVelkanHid_Close(handle);
}

int MainHidInterFace::closeHid()
{
    if (QThread::currentThread() == this) {
        // The worker never joins itself; ask it to stop at its next pass.
        m_isOpen = false;
        m_closeRequested = true;
        return 0;
    }
    m_isOpen = false;
    m_closeRequested = true;
    m_ShakeHandsRunNum = 0;
    if (isRunning()) {
        wakeWorker();
        wait(); // the worker closes the handle on its own thread before it returns
    }
    closeHandleHere(); // never started, or already done (then this is a no-op)
    if (m_pacingTimerValid) {
        CVelkanHid_highPrecisionTimerStop(m_timerHandle, m_eventHandle);
        m_pacingTimerValid = false;
    }
    return 0;
}

void MainHidInterFace::wakeWorker()
{
    const int handle = m_handle.load();
    if (handle != 0)
        CVelkanHid_WakeReader(handle);
}

int MainHidInterFace::pushCmdData(const unsigned char* report)
{
    if (!m_isOpen || report == nullptr)
        return -1;
    QByteArray copy(reinterpret_cast<const char*>(report), kHidReportSize);
    {
        QMutexLocker lock(&m_cmdMutex);
        if (m_cmdQueue.size() >= kMaxQueuedCommands) {
            // A keyboard that floods us must not make every later report wait
            // behind thousands: refuse, and say so once per overflow.
            if (!m_cmdQueueFull)
                qDebug().noquote() << "Command queue full; reports refused; HidName:" << m_strHidName;
            m_cmdQueueFull = true;
            return -1;
        }
        m_cmdQueueFull = false;
        m_cmdQueue.append(copy);
    }
    if (QThread::currentThread() != this) // the worker sees its own queue at its next pass
        wakeWorker();
    return 0;
}

int MainHidInterFace::lightBatchDepth() const
{
    if (m_lightBatchDepth == 10)
        return 10;
    return DDataManager::instance()->hasSideLight() ? 10 : 9;
}

int MainHidInterFace::hidApi_WriteLight(const unsigned char* frame)
{
    if (!m_isOpen || frame == nullptr)
        return -1;
    QByteArray copy(reinterpret_cast<const char*>(frame), kHidReportSize);
    const int depth = lightBatchDepth();
    bool runWatchdog = false;
    bool batchClosedNow = false;
    int rc = 0;
    {
        QMutexLocker lock(&m_lightMutex);
        if (m_lightQueue.isEmpty()) {
            m_lightBatchOpen = true;
            runWatchdog = true;
        }
        if (!m_lightSendEnabled) {
            rc = 0;
        } else if (!m_lightBatchOpen) {
            rc = 1;
        } else {
            if (m_lightQueue.size() >= depth) {
                m_lightBatchOpen = false;
                batchClosedNow = true;
            }
            m_lightQueue.append(copy);
            rc = 0;
        }
    }
    if (runWatchdog)
        lightBatchWatchdog(QDateTime::currentMSecsSinceEpoch() % 100000000LL);
    if (batchClosedNow)
        wakeWorker();
    return rc;
}

bool MainHidInterFace::lightBatchWatchdog(qint64 stampMs)
{
    bool fire = false;
    {
        QMutexLocker lock(&m_lightMutex);
        if (stampMs < m_lastBatchStamp)
            m_lastBatchStamp = stampMs;
        if (m_lastBatchStamp != 0) {
            if (stampMs - m_lastBatchStamp >= 60) {
                ++m_slowBatchCount;
                fire = m_slowBatchCount >= 10;
            } else {
                m_slowBatchCount = 0;
            }
        }
        m_lastBatchStamp = stampMs;
    }
    if (fire) {
        qDebug() << "[hidApi_WriteLight] timeout num == 10  sig_Send";
        emit sigUpdateAllKeysRgbTimeout();
    }
    return fire;
}

void MainHidInterFace::setLightSendEnabled(bool enabled)
{
    m_lightSendEnabled = enabled;
    if (enabled)
        wakeWorker();
}

int MainHidInterFace::pendingCommandCount() const
{
    QMutexLocker lock(&m_cmdMutex);
    return m_cmdQueue.size();
}

int MainHidInterFace::pendingLightCount() const
{
    QMutexLocker lock(&m_lightMutex);
    return m_lightQueue.size();
}

void MainHidInterFace::onShakeHandsRuning()
{
    if (!m_isOpen)
        return;
    ++m_ShakeHandsRunNum;
    if (pushCmdData(DDeviceHidCmdSend::buildShakeHands().data()) < 0) {
        qDebug().noquote() << "---------- *** ShakeHands Failed [MainHidInterFace] *** ---------- m_strHidName:"
                           << m_strHidName << "  Stop_m_ShakeHandsRunNum:" << m_ShakeHandsRunNum;
    }
}

bool MainHidInterFace::hasSendableWork() const
{
    {
        QMutexLocker lock(&m_cmdMutex);
        if (!m_cmdQueue.isEmpty())
            return true;
    }
    QMutexLocker lock(&m_lightMutex);
    return !m_lightQueue.isEmpty() && m_lightSendEnabled && !m_lightBatchOpen;
}

bool MainHidInterFace::takeNextReport(QByteArray& out)
{
    {
        QMutexLocker lock(&m_cmdMutex);
        if (!m_cmdQueue.isEmpty()) {
            out = m_cmdQueue.takeFirst();
            return true;
        }
    }
    QMutexLocker lock(&m_lightMutex);
    if (!m_lightQueue.isEmpty() && m_lightSendEnabled && !m_lightBatchOpen) {
        out = m_lightQueue.takeFirst();
        return true;
    }
    return false;
}

void MainHidInterFace::waitForWriteFrame()
{
    if (m_pacingTimerValid) {
        CVelkanHid_highPrecisionTimerRuning(kPacingPeriod, m_timerHandle, m_eventHandle);
        return;
    }
    const auto due = m_lastWrite + std::chrono::microseconds(1000);
    const auto now = std::chrono::steady_clock::now();
    if (now < due)
        std::this_thread::sleep_for(due - now);
}

void MainHidInterFace::writeDone()
{
    // The next frame counts from the end of this write, not from when this one
    // was due: a late wake-up or a slow write never brings two reports closer
    // than a frame.
    if (m_pacingTimerValid)
        CVelkanHid_highPrecisionTimerStart(m_timerHandle, m_eventHandle);
    else
        m_lastWrite = std::chrono::steady_clock::now();
}

void MainHidInterFace::run()
{
    // Idle waits that reported "ready" without any report moving since; two in a
    // row mean the descriptor claims data it does not deliver, and the worker then
    // paces instead of waiting, so that it can never spin.
    int fruitlessWakes = 0;
    bool deviceGone = false;
    using Clock = std::chrono::steady_clock;
    Clock::time_point nextHandshake = Clock::now() + kHandshakePeriod;

    while (m_isOpen && !m_closeRequested) {
        const Clock::time_point now = Clock::now();
        if (now >= nextHandshake) {
            onShakeHandsRuning();
            nextHandshake += kHandshakePeriod;
            if (nextHandshake <= now) // after a long stall, resume the rhythm from now
                nextHandshake = now + kHandshakePeriod;
        }
        bool movedReport = false;
        const int handle = m_handle.load();
        if (!m_readPhase) {
            QByteArray report;
            if (takeNextReport(report)) {
                waitForWriteFrame();
                if (m_isOpen && handle != 0) {
                    const int rc = CVelkanHid_HidWriteBuff(
                        handle, reinterpret_cast<const unsigned char*>(report.constData()),
                        m_devicePathLatin1.constData());
                    deviceGone = rc < 0 && !m_closeRequested;
                    writeDone();
                }
                movedReport = true;
            }
            m_readPhase = true;
        } else {
            unsigned char buffer[kHidReportSize] = {};
            int count = 0;
            if (m_isOpen && handle != 0) {
                count = CVelkanHid_HidReadBuff(handle, buffer);
                deviceGone = count < 0 && !m_closeRequested;
            }
            if (count > 0) {
                const int length = count < kHidReportSize ? count : kHidReportSize;
                QByteArray copy(reinterpret_cast<const char*>(buffer), kHidReportSize);
                if (buffer[HidReportByte::Command] == HidReply::DeviceSn)
                    emit sigHidSnGetOver(copy, m_strHidName);
                else
                    emit sigHidDataArrived(copy, length, m_threadIndex);
                movedReport = true;
            }
            m_readPhase = false;
        }
        if (deviceGone) {
            qDebug().noquote() << "HID device gone while open; HidName:" << m_strHidName;
            m_isOpen = false;
            break;
        }
        if (!m_isOpen || m_closeRequested)
            break;

        if (movedReport) {
            // Go straight on: the next write waits for its own frame, and a read
            // only takes what has already arrived.
            fruitlessWakes = 0;
            continue;
        }
        if (hasSendableWork())
            continue;
        if (fruitlessWakes >= 2) {
            QThread::usleep(1000);
            fruitlessWakes = 0;
            continue;
        }
        const auto untilHandshake =
            std::chrono::duration_cast<std::chrono::milliseconds>(nextHandshake - Clock::now()).count();
        const int timeoutMs =
            static_cast<int>(std::max<long long>(0, std::min<long long>(kIdleWaitMs, untilHandshake + 1)));
        const int rc = CVelkanHid_WaitReadable(handle, timeoutMs);
        if (rc < 0 && !m_closeRequested) {
            qDebug().noquote() << "HID device gone while open; HidName:" << m_strHidName;
            m_isOpen = false;
            break;
        }
        if (rc > 0)
            ++fruitlessWakes;
    }
    closeHandleHere();
}
