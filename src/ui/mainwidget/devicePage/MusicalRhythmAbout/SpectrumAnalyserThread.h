#pragma once
// The spectrum calculation: a Hann-windowed 4096-point FFT of 16-bit samples,
// turned into per-bin amplitudes on a logarithmic scale. Lives on the thread
// of its analyser, so a calculation runs inside the call that asked for it.
#include "FrequencySpectrum.h"

#include <QByteArray>
#include <QObject>
#include <QVector>

#include <memory>

class FFTRealWrapper;

class SpectrumAnalyserThread : public QObject
{
    Q_OBJECT

public:
    static constexpr int N = 4096;

    explicit SpectrumAnalyserThread(QObject *parent = nullptr);
    ~SpectrumAnalyserThread() override;

signals:
    void calculationComplete(FrequencySpectrum spectrum);

public slots:
    void setWindowFunction(WindowFunction type);
    // Reads N samples, bytesPerSample bytes apart (the first channel of each
    // frame); a buffer shorter than that is refused and nothing is emitted.
    void calculateSpectrum(QByteArray buffer, int inputFrequency, int bytesPerSample);

private:
    void calculateWindow();

    std::unique_ptr<FFTRealWrapper> m_fft;
    WindowFunction m_windowFunction = WindowFunction::HannWindow;
    QVector<float> m_window;
    QVector<float> m_input;
    QVector<float> m_output;
    FrequencySpectrum m_spectrum;
};
