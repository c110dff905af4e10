/*
 * Keeps one static library object and one static table; the table is usable only when all six
 * fftwf_ symbols bound.
 */
#include "FftwApi.h"

LazyLibrary &fftwLibrary()
{
    static LazyLibrary library("libfftw3f.so.3", "the music mode's spectrum stays silent");
    return library;
}

const FftwApi *fftwApi()
{
    static FftwApi api;
    const bool ok = fftwLibrary().ensureLoaded([](LazyLibrary &lib) {
// Pastes the prefix onto the field name, e.g. BIND(execute) looks up "fftwf_execute".
#define BIND(field) lib.bind(api.field, "fftwf_" #field)
        return BIND(alloc_real) && BIND(alloc_complex) && BIND(free) && BIND(plan_dft_r2c_1d) && BIND(execute)
               && BIND(destroy_plan);
#undef BIND
    });
    return ok ? &api : nullptr;
}
