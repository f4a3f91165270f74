#pragma once
// CurlApi: the transfer library's functions, loaded on the first request, so a run that fetches nothing
// never loads the library or the dozens it pulls in.
#include <curl/curl.h>

namespace tf::detail {

struct CurlApi {
    // The loaded and initialised library, or null when it cannot be loaded (logged once).
    static const CurlApi* Get();

    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM*);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, struct curl_waitfd[], unsigned int, int, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);
};

} // namespace tf::detail
