#include "platform/http/CurlLibrary.h"

#include <dlfcn.h>

#include <optional>
#include <string>

#include "engine/Log.h"

namespace platform {
namespace {

template <class F> bool Resolve(void* library, const char* name, F& out) {
    out = reinterpret_cast<F>(::dlsym(library, name));
    return out != nullptr;
}

std::optional<CurlLibrary> Open() {
    // The name the library is linked by (its soname), so the loader finds what a link would.
    void* library = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = ::dlerror();
        engine::Log::Error(std::string("HTTP: libcurl cannot be opened: ") + (why ? why : "unknown reason"));
        return std::nullopt;
    }
    CurlLibrary c;
    const bool all =
        Resolve(library, "curl_global_init", c.global_init) && Resolve(library, "curl_multi_init", c.multi_init) &&
        Resolve(library, "curl_multi_cleanup", c.multi_cleanup) &&
        Resolve(library, "curl_multi_add_handle", c.multi_add_handle) &&
        Resolve(library, "curl_multi_remove_handle", c.multi_remove_handle) &&
        Resolve(library, "curl_multi_perform", c.multi_perform) &&
        Resolve(library, "curl_multi_info_read", c.multi_info_read) &&
        Resolve(library, "curl_easy_init", c.easy_init) && Resolve(library, "curl_easy_cleanup", c.easy_cleanup) &&
        Resolve(library, "curl_easy_reset", c.easy_reset) && Resolve(library, "curl_easy_setopt", c.easy_setopt) &&
        Resolve(library, "curl_easy_getinfo", c.easy_getinfo) &&
        Resolve(library, "curl_easy_strerror", c.easy_strerror) &&
        Resolve(library, "curl_easy_escape", c.easy_escape) && Resolve(library, "curl_free", c.free) &&
        Resolve(library, "curl_slist_append", c.slist_append) &&
        Resolve(library, "curl_slist_free_all", c.slist_free_all) && Resolve(library, "curl_url", c.url) &&
        Resolve(library, "curl_url_cleanup", c.url_cleanup) && Resolve(library, "curl_url_set", c.url_set) &&
        Resolve(library, "curl_url_get", c.url_get);
    if (!all) {
        engine::Log::Error("HTTP: libcurl lacks an entry point the client uses");
        return std::nullopt;
    }
    if (c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        engine::Log::Error("HTTP: libcurl cannot be initialised");
        return std::nullopt;
    }
    // The library stays open for the rest of the program: its handles may outlive any owner.
    return c;
}

} // namespace

const CurlLibrary* CurlLibrary::Get() {
    static const std::optional<CurlLibrary> s_library = Open();
    return s_library ? &*s_library : nullptr;
}

} // namespace platform
