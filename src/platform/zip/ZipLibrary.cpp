#include "platform/zip/ZipLibrary.h"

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

std::optional<ZipLibrary> Open() {
    // The name the library is linked by (its soname), so the loader finds what a link would.
    void* library = ::dlopen("libzip.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = ::dlerror();
        engine::Log::Error(std::string("zip: libzip cannot be opened: ") + (why ? why : "unknown reason"));
        return std::nullopt;
    }
    ZipLibrary z;
    const bool all =
        Resolve(library, "zip_error_init", z.error_init) && Resolve(library, "zip_error_fini", z.error_fini) &&
        Resolve(library, "zip_error_strerror", z.error_strerror) &&
        Resolve(library, "zip_source_buffer_create", z.source_buffer_create) &&
        Resolve(library, "zip_source_free", z.source_free) &&
        Resolve(library, "zip_open_from_source", z.open_from_source) &&
        Resolve(library, "zip_discard", z.discard) && Resolve(library, "zip_strerror", z.strerror) &&
        Resolve(library, "zip_get_num_entries", z.get_num_entries) && Resolve(library, "zip_get_name", z.get_name) &&
        Resolve(library, "zip_stat_init", z.stat_init) && Resolve(library, "zip_stat_index", z.stat_index) &&
        Resolve(library, "zip_fopen_index", z.fopen_index) && Resolve(library, "zip_fread", z.fread) &&
        Resolve(library, "zip_fclose", z.fclose) && Resolve(library, "zip_file_strerror", z.file_strerror);
    if (!all) {
        engine::Log::Error("zip: libzip lacks an entry point the client uses");
        return std::nullopt;
    }
    // The library stays open for the rest of the program: its archives may outlive any owner.
    return z;
}

} // namespace

const ZipLibrary* ZipLibrary::Get() {
    static const std::optional<ZipLibrary> s_library = Open();
    return s_library ? &*s_library : nullptr;
}

} // namespace platform
