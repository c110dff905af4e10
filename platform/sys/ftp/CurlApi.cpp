/*
 * Binds the libcurl entry points listed in CurlApi from a shared library loaded on first use, and
 * runs curl_global_init once the binding succeeds.
 */
#include "CurlApi.h"

LazyLibrary &curlLibrary()
{
    static LazyLibrary library("libcurl.so.4", "the update server cannot be reached");
    return library;
}

const CurlApi *curlApi()
{
    static CurlApi api;
    const bool ok = curlLibrary().ensureLoaded([](LazyLibrary &lib) {
// #field is stringized, so BIND(easy_init) looks up "curl_easy_init".
#define BIND(field) lib.bind(api.field, "curl_" #field)
        const bool bound = BIND(global_init) && BIND(easy_init) && BIND(easy_cleanup) && BIND(easy_reset)
                           && BIND(easy_setopt) && BIND(easy_perform) && BIND(easy_getinfo) && BIND(easy_strerror)
                           && BIND(slist_append) && BIND(slist_free_all);
#undef BIND
        // Once per process, before any handle, as libcurl asks.
        return bound && api.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    });
    // If loading, any bind or the global init fails, callers get null and must treat curl as
    // unavailable.
    return ok ? &api : nullptr;
}
