#pragma once
// The libcurl functions the FTP client calls, from libcurl opened on first use
// (its dependencies cost a start some 12 ms and 5 MiB otherwise).
#include "LazyLibrary.h"

#include <curl/curl.h>

struct CurlApi
{
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_reset) easy_reset = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
};

// "libcurl.so.4"; tests may rename it before the first curlApi().
LazyLibrary &curlLibrary();
// The table, loaded and curl_global_init'ed on the first call; null when
// libcurl cannot be loaded (logged once).
const CurlApi *curlApi();
