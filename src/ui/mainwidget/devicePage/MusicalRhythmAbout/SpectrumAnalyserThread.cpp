/*
 * Keeps window, input, output and spectrum buffers of N points, reused on every call.
 * calculateSpectrum reads the first 16-bit little-endian channel of each frame, scales it and
 * applies the window, then runs the FFT. It fills bins 2..N/2 with a frequency and a clamped
 * logarithmic amplitude before emitting the spectrum; bins 0 and 1 keep their initial values.
 */
#include "SpectrumAnalyserThread.h"

#include "FFTRealWrapper.h"

#include <QDebug>
#include <QtEndian>

#include <cmath>

SpectrumAnalyserThread::SpectrumAnalyserThread(QObject *parent)
    : QObject(parent)
    , m_fft(new FFTRealWrapper)
    , m_window(N, 0.0f)
    , m_input(N, 0.0f)
    , m_output(N, 0.0f)
    , m_spectrum(N)
{
    calculateWindow();
}

SpectrumAnalyserThread::~SpectrumAnalyserThread() = default;

void SpectrumAnalyserThread::setWindowFunction(WindowFunction type)
{
    m_windowFunction = type;
    calculateWindow();
}

void SpectrumAnalyserThread::calculateWindow()
{
    for (int i = 0; i < N; ++i) {
        float x = 0.0f;
        switch (m_windowFunction) {
        case WindowFunction::NoWindow:
            x = 1.0f;
            break;
        case WindowFunction::HannWindow:
            // Hann weight: 0 at i = 0 and at i = N-1, and close to 1 in the middle of the block.
            x = float(0.5 * (1 - std::cos((2 * M_PI * i) / (N - 1))));
            break;
        }
        m_window[i] = x;
    }
}

void SpectrumAnalyserThread::calculateSpectrum(QByteArray buffer, int inputFrequency, int bytesPerSample)
{
    if (bytesPerSample < 2 || buffer.size() < N * bytesPerSample) {
        qDebug() << "[spectrum] buffer of" << buffer.size() << "bytes refused: needs" << N * qMax(2, bytesPerSample);
        return;
    }
    const char *p = buffer.constData();
    for (int i = 0; i < N; ++i) {
        const qint16 sample = qFromLittleEndian<qint16>(p + i * bytesPerSample);
        // Dividing by 32768 maps -32768..32767 onto -1 up to just under 1.
        m_input[i] = float(sample / 32768.0) * m_window[i];
    }
    m_fft->calculateFFT(m_output.data(), m_input.data());
    for (int i = 2; i <= N / 2; ++i) {
        FrequencySpectrum::Element &e = m_spectrum[i];
        e.frequency = double(i * inputFrequency) / N;
        const float re = m_output[i];
        // The imaginary part of bin i is read from N/2 + i; bin N/2 is given none.
        const float im = (i > 0 && i < N / 2) ? m_output[N / 2 + i] : 0.0f;
        // 0.15 ln(sqrt(p)) = 0.075 ln(p): no square root, and single precision
        // is plenty for a 0..1 level.
        const float power = re * re + im * im;
        // Example: a power of 1e6 gives 0.075 * 13.8 ≈ 1.04, which is marked clipped and clamped
        // to 1; a power of 0 gives amplitude 0.
        double amplitude = power > 0.0f ? 0.075 * double(std::log(power)) : 0.0;
        e.clipped = amplitude > 1.0;
        e.amplitude = qBound(0.0, amplitude, 1.0);
    }
    emit calculationComplete(m_spectrum);
}
