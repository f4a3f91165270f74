/*
 * Loads libcurl at run time and resolves the functions the network code calls into one table of
 * pointers. The first Get runs Load and its outcome is kept: later calls return the same table, or
 * null again after a failure, without another attempt. A table is handed out only when each lookup
 * and the global start succeeded.
 */
#include "platform/net/detail/CurlApi.h"

#include "platform/engine/Log.h"

#include <dlfcn.h>

#include <optional>
#include <string>

namespace tf::detail {
namespace {

template <class F>
bool Find(void* library, const char* name, F& into) {
    into = reinterpret_cast<F>(dlsym(library, name));
    return into != nullptr;
}

std::optional<CurlApi> Load() {
    // RTLD_NOW makes unresolved symbols fail here rather than at some later call.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        Log::Error(std::string("Network unavailable: ") + (why ? why : "libcurl.so.4 not found"));
        return std::nullopt;
    }
    CURLcode (*globalInit)(long) = nullptr;
    CurlApi api{};
    const bool all =
        Find(library, "curl_global_init", globalInit) && Find(library, "curl_multi_init", api.multi_init) &&
        Find(library, "curl_multi_cleanup", api.multi_cleanup) &&
        Find(library, "curl_multi_add_handle", api.multi_add_handle) &&
        Find(library, "curl_multi_remove_handle", api.multi_remove_handle) &&
        Find(library, "curl_multi_perform", api.multi_perform) && Find(library, "curl_multi_poll", api.multi_poll) &&
        Find(library, "curl_multi_info_read", api.multi_info_read) && Find(library, "curl_easy_init", api.easy_init) &&
        Find(library, "curl_easy_cleanup", api.easy_cleanup) && Find(library, "curl_easy_setopt", api.easy_setopt) &&
        Find(library, "curl_easy_getinfo", api.easy_getinfo) && Find(library, "curl_easy_strerror", api.easy_strerror);
    // The order matters: after a failed lookup globalInit may still be null, and the short circuit
    // keeps it from being called.
    if (!all || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        Log::Error("Network unavailable: libcurl.so.4 lacks a function or did not start");
        return std::nullopt;
    }
    // Kept loaded for the whole process: handles may outlive any one module.
    return api;
}

} // namespace

const CurlApi* CurlApi::Get() {
    static const std::optional<CurlApi> api = Load();
    return api ? &*api : nullptr;
}

} // namespace tf::detail
