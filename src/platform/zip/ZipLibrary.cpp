/*
 * Binds the libzip functions at run time: Open loads the shared library and fills a table of
 * function pointers, and Get keeps the outcome for the rest of the run. The table is handed out
 * complete or not at all, so a caller holding a non-null pointer may call through any member
 * without testing it first.
 */
#include "platform/zip/ZipLibrary.h"

#include <optional>

#include "engine/Log.h"
#include "platform/SharedLibrary.h"

namespace platform {
namespace {

using Lib = SharedLibrary;

std::optional<ZipLibrary> Open() {
    void* library = Lib::Open("libzip.so.4", "zip");
    if (!library) return std::nullopt;
    ZipLibrary z;
    // The && chain stops at the first symbol that does not resolve and leaves the later pointers
    // null, which is why a partly filled table is dropped below.
    const bool all =
        Lib::Resolve(library, "zip_error_init", z.error_init) &&
        Lib::Resolve(library, "zip_error_fini", z.error_fini) &&
        Lib::Resolve(library, "zip_error_strerror", z.error_strerror) &&
        Lib::Resolve(library, "zip_source_buffer_create", z.source_buffer_create) &&
        Lib::Resolve(library, "zip_source_free", z.source_free) &&
        Lib::Resolve(library, "zip_open_from_source", z.open_from_source) &&
        Lib::Resolve(library, "zip_discard", z.discard) && Lib::Resolve(library, "zip_strerror", z.strerror) &&
        Lib::Resolve(library, "zip_get_num_entries", z.get_num_entries) &&
        Lib::Resolve(library, "zip_get_name", z.get_name) && Lib::Resolve(library, "zip_stat_init", z.stat_init) &&
        Lib::Resolve(library, "zip_stat_index", z.stat_index) &&
        Lib::Resolve(library, "zip_fopen_index", z.fopen_index) && Lib::Resolve(library, "zip_fread", z.fread) &&
        Lib::Resolve(library, "zip_fclose", z.fclose) && Lib::Resolve(library, "zip_file_strerror", z.file_strerror);
    if (!all) {
        engine::Log::Error("zip: libzip lacks an entry point the client uses");
        return std::nullopt;
    }
    return z;
}

} // namespace

const ZipLibrary* ZipLibrary::Get() {
    // Initialised exactly once, even if several threads call together. A failed open is kept as
    // well, so later calls return null without trying or logging again.
    static const std::optional<ZipLibrary> s_library = Open();
    return s_library ? &*s_library : nullptr;
}

} // namespace platform
