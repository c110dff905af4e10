#include "FFTRealWrapper.h"

#include <fftw3.h>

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
    float *in = nullptr;
    fftwf_complex *out = nullptr;
    fftwf_plan plan = nullptr;
};

FFTRealWrapper::FFTRealWrapper()
    : d(new FFTRealWrapperPrivate)
{
    std::lock_guard<std::mutex> guard(plannerLock());
    d->in = fftwf_alloc_real(N);
    d->out = fftwf_alloc_complex(N / 2 + 1);
    d->plan = fftwf_plan_dft_r2c_1d(N, d->in, d->out, FFTW_ESTIMATE);
}

FFTRealWrapper::~FFTRealWrapper()
{
    std::lock_guard<std::mutex> guard(plannerLock());
    if (d->plan)
        fftwf_destroy_plan(d->plan);
    fftwf_free(d->in);
    fftwf_free(d->out);
    delete d;
}

void FFTRealWrapper::calculateFFT(float *output, const float *input)
{
    std::memcpy(d->in, input, sizeof(float) * N);
    fftwf_execute(d->plan);
    for (int i = 0; i <= N / 2; ++i)
        output[i] = d->out[i][0];
    for (int i = 1; i < N / 2; ++i)
        output[N / 2 + i] = d->out[i][1];
}
