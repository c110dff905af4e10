/*
 * Front end of the spectrum analysis. calculate checks the buffer, marks the analyser Busy and
 * invokes the worker's slot. The worker's completion signal returns to calculationComplete, which
 * passes the spectrum on only while still Busy and then goes back to Idle. That is why
 * cancelCalculation only has to turn Busy into Cancelled.
 */
#include "SpectrumAnalyser.h"

#include "SpectrumAnalyserThread.h"

#include <QDebug>

SpectrumAnalyser::SpectrumAnalyser(QObject *parent)
    : QObject(parent)
    , m_thread(new SpectrumAnalyserThread(this))
{
    qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum");
    qRegisterMetaType<WindowFunction>("WindowFunction");
    const bool ok = connect(m_thread, &SpectrumAnalyserThread::calculationComplete, this,
                            &SpectrumAnalyser::calculationComplete);
    if (!ok)
        qFatal("CHECKED_CONNECT failed");
}

void SpectrumAnalyser::calculate(const QByteArray &buffer, const AudioFormat &format)
{
    if (!isReady())
        return;
    // Bytes per frame: with 16-bit stereo this is 16*2/8 = 4, so the 4096 frames need at least
    // 16384 bytes.
    const int bytesPerSample = format.sampleSize() * format.channelCount() / 8;
    if (bytesPerSample < 2 || buffer.size() < SpectrumAnalyserThread::N * bytesPerSample) {
        qDebug() << "[spectrum] short buffer dropped:" << buffer.size() << "bytes";
        return;
    }
    m_state = Busy;
    QMetaObject::invokeMethod(m_thread, "calculateSpectrum", Qt::AutoConnection, Q_ARG(QByteArray, buffer),
                              Q_ARG(int, format.sampleRate()), Q_ARG(int, bytesPerSample));
}

void SpectrumAnalyser::cancelCalculation()
{
    if (m_state == Busy)
        m_state = Cancelled;
}

void SpectrumAnalyser::calculationComplete(FrequencySpectrum spectrum)
{
    // A buffer offered while the result is being handed on is still dropped.
    if (m_state == Busy)
        emit spectrumChanged(spectrum);
    m_state = Idle;
}
