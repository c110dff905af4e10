#pragma once
// Runs one spectrum calculation at a time; a buffer offered while one runs is
// dropped, and a cancelled one completes without a result.
#include "FrequencySpectrum.h"

#include "AudioFormat.h"

#include <QByteArray>
#include <QObject>

class SpectrumAnalyserThread;

class SpectrumAnalyser : public QObject
{
    Q_OBJECT

public:
    enum State
    {
        Idle = 0,
        Busy = 1,
        Cancelled = 2,
    };

    explicit SpectrumAnalyser(QObject *parent = nullptr);

    void calculate(const QByteArray &buffer, const AudioFormat &format);
    void cancelCalculation();
    bool isReady() const { return m_state == Idle; }
    State state() const { return m_state; }

signals:
    void spectrumChanged(FrequencySpectrum spectrum);

private slots:
    void calculationComplete(FrequencySpectrum spectrum);

private:
    SpectrumAnalyserThread *m_thread;
    State m_state = Idle;
};
