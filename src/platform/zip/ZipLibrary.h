#pragma once
#include <zip.h>

namespace platform {

// The entry points of libzip the content bundles use, from the library opened the first time a
// bundle is read rather than at program start: it brings libcrypto, libbz2 and zlib with it,
// and a launch that reads its master cache opens no bundle.
struct ZipLibrary {
    decltype(&zip_error_init) error_init = nullptr;
    decltype(&zip_error_fini) error_fini = nullptr;
    decltype(&zip_error_strerror) error_strerror = nullptr;
    decltype(&zip_source_buffer_create) source_buffer_create = nullptr;
    decltype(&zip_source_free) source_free = nullptr;
    decltype(&zip_open_from_source) open_from_source = nullptr;
    decltype(&zip_discard) discard = nullptr;
    decltype(&zip_strerror) strerror = nullptr;
    decltype(&zip_get_num_entries) get_num_entries = nullptr;
    decltype(&zip_get_name) get_name = nullptr;
    decltype(&zip_stat_init) stat_init = nullptr;
    decltype(&zip_stat_index) stat_index = nullptr;
    decltype(&zip_fopen_index) fopen_index = nullptr;
    decltype(&zip_fread) fread = nullptr;
    decltype(&zip_fclose) fclose = nullptr;
    decltype(&zip_file_strerror) file_strerror = nullptr;

    // The library, opened on the first call; null (logged once) when it cannot be opened or
    // lacks an entry point.
    static const ZipLibrary* Get();
};

} // namespace platform
