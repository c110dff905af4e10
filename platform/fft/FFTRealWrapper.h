#pragma once
// A real-input FFT of 4096 points with the output layout the spectrum
// analysis reads: output[i] is the real part of bin i for 0 <= i <= N/2, and
// output[N/2 + i] the imaginary part of bin i for 0 < i < N/2. Unnormalised.
// Each wrapper plans once, on its first transform (FFTW is loaded then);
// planning is serialised process-wide, as FFTW's planner is not thread-safe.
// Executing is safe on any thread, one call at a time per wrapper. Without the
// FFTW library every transform is all zeros, the spectrum of silence.

struct FFTRealWrapperPrivate;

class FFTRealWrapper
{
public:
    static constexpr int N = 4096;

    FFTRealWrapper();
    ~FFTRealWrapper();
    FFTRealWrapper(const FFTRealWrapper &) = delete;
    FFTRealWrapper &operator=(const FFTRealWrapper &) = delete;

    // input and output hold N floats each.
    void calculateFFT(float *output, const float *input);
    // Plans if not yet done; false when FFTW cannot be loaded.
    bool isAvailable();

private:
    bool prepare();

    FFTRealWrapperPrivate *d;
};
