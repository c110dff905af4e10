#pragma once
// The FFTW (single precision) functions the FFT wrapper calls, from libfftw3f
// opened on the first transform: only the music mode needs it.
#include "LazyLibrary.h"

#include <fftw3.h>

struct FftwApi
{
    decltype(&::fftwf_alloc_real) alloc_real = nullptr;
    decltype(&::fftwf_alloc_complex) alloc_complex = nullptr;
    decltype(&::fftwf_free) free = nullptr;
    decltype(&::fftwf_plan_dft_r2c_1d) plan_dft_r2c_1d = nullptr;
    decltype(&::fftwf_execute) execute = nullptr;
    decltype(&::fftwf_destroy_plan) destroy_plan = nullptr;
};

// "libfftw3f.so.3"; tests may rename it before the first fftwApi().
LazyLibrary &fftwLibrary();
// The table, loaded on the first call; null when libfftw3f cannot be loaded
// (logged once).
const FftwApi *fftwApi();
