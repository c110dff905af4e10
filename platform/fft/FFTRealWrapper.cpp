/*
 * Wraps one FFTW single-precision real-to-complex plan of N points. prepare() creates the plan on
 * the first isAvailable() or calculateFFT() call. Transforms repack the N/2+1 complex bins into N
 * floats. Creating and destroying plans both hold one process-wide mutex.
 */
#include "FFTRealWrapper.h"

#include "FftwApi.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {
std::mutex &plannerLock()
{
    static std::mutex m;
    return m;
}
} // namespace

struct FFTRealWrapperPrivate
{
    const FftwApi *api = nullptr;
    // Set before loading, so a failed load is never retried and prepare() keeps returning false.
    bool tried = false;
    float *in = nullptr;
    fftwf_complex *out = nullptr;
    fftwf_plan plan = nullptr;
};

FFTRealWrapper::FFTRealWrapper()
    : d(new FFTRealWrapperPrivate)
{
}

FFTRealWrapper::~FFTRealWrapper()
{
    if (d->api) {
        std::lock_guard<std::mutex> guard(plannerLock());
        if (d->plan)
            d->api->destroy_plan(d->plan);
        d->api->free(d->in);
        d->api->free(d->out);
    }
    delete d;
}

bool FFTRealWrapper::prepare()
{
    // Planned on the first transform, so that making a wrapper loads nothing.
    if (!d->tried) {
        d->tried = true;
        const FftwApi *api = fftwApi();
        if (api) {
            std::lock_guard<std::mutex> guard(plannerLock());
            d->api = api;
            d->in = api->alloc_real(N);
            d->out = api->alloc_complex(N / 2 + 1);
            if (d->in && d->out)
                d->plan = api->plan_dft_r2c_1d(N, d->in, d->out, FFTW_ESTIMATE);
        }
    }
    return d->plan != nullptr;
}

bool FFTRealWrapper::isAvailable()
{
    return prepare();
}

void FFTRealWrapper::calculateFFT(float *output, const float *input)
{
    if (!prepare()) {
        // No FFT library: the spectrum of silence.
        std::fill(output, output + N, 0.0f);
        return;
    }
    std::memcpy(d->in, input, sizeof(float) * N);
    d->api->execute(d->plan);
    // With N = 4096, output[0..2048] take the 2049 real parts and output[2049..4095] the imaginary
    // parts of bins 1..2047. Bins 0 and 2048 get no imaginary slot.
    for (int i = 0; i <= N / 2; ++i)
        output[i] = d->out[i][0];
    for (int i = 1; i < N / 2; ++i)
        output[N / 2 + i] = d->out[i][1];
}
