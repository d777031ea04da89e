/*
 * Opens libcurl at run time and hands out a table of its functions. The first Get call runs Open,
 * which loads the library, resolves each entry point and initialises libcurl before a caller can
 * see the table. The outcome, success or failure, is kept for the rest of the program, so a failed
 * load is not tried again.
 */
#include "platform/http/CurlLibrary.h"

#include <optional>

#include "engine/Log.h"
#include "platform/SharedLibrary.h"

namespace platform {
namespace {

using Lib = SharedLibrary;

std::optional<CurlLibrary> Open() {
    void* library = Lib::Open("libcurl.so.4", "HTTP");
    if (!library) return std::nullopt;
    CurlLibrary c;
    // The chain stops at the first name that cannot be resolved. A partly filled table is never
    // returned, so callers need not test single pointers.
    const bool all =
        Lib::Resolve(library, "curl_global_init", c.global_init) &&
        Lib::Resolve(library, "curl_multi_init", c.multi_init) &&
        Lib::Resolve(library, "curl_multi_cleanup", c.multi_cleanup) &&
        Lib::Resolve(library, "curl_multi_add_handle", c.multi_add_handle) &&
        Lib::Resolve(library, "curl_multi_remove_handle", c.multi_remove_handle) &&
        Lib::Resolve(library, "curl_multi_perform", c.multi_perform) &&
        Lib::Resolve(library, "curl_multi_info_read", c.multi_info_read) &&
        Lib::Resolve(library, "curl_easy_init", c.easy_init) &&
        Lib::Resolve(library, "curl_easy_cleanup", c.easy_cleanup) &&
        Lib::Resolve(library, "curl_easy_reset", c.easy_reset) &&
        Lib::Resolve(library, "curl_easy_setopt", c.easy_setopt) &&
        Lib::Resolve(library, "curl_easy_getinfo", c.easy_getinfo) &&
        Lib::Resolve(library, "curl_easy_strerror", c.easy_strerror) &&
        Lib::Resolve(library, "curl_easy_escape", c.easy_escape) && Lib::Resolve(library, "curl_free", c.free) &&
        Lib::Resolve(library, "curl_slist_append", c.slist_append) &&
        Lib::Resolve(library, "curl_slist_free_all", c.slist_free_all) && Lib::Resolve(library, "curl_url", c.url) &&
        Lib::Resolve(library, "curl_url_cleanup", c.url_cleanup) && Lib::Resolve(library, "curl_url_set", c.url_set) &&
        Lib::Resolve(library, "curl_url_get", c.url_get);
    if (!all) {
        engine::Log::Error("HTTP: libcurl lacks an entry point the client uses");
        return std::nullopt;
    }
    if (c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        engine::Log::Error("HTTP: libcurl cannot be initialised");
        return std::nullopt;
    }
    return c;
}

} // namespace

const CurlLibrary* CurlLibrary::Get() {
    // Initialisation of a local static runs once even when threads race to it. The table has no
    // destructor to run, so objects torn down late can still call through it.
    static const std::optional<CurlLibrary> s_library = Open();
    return s_library ? &*s_library : nullptr;
}

} // namespace platform
