#pragma once
#include <dlfcn.h>

#include <string_view>

namespace platform {

// A system library opened when first needed rather than at program start (libcurl, libcrypto,
// libzip): its mapping and relocation are paid by the launch that uses it, not by every launch.
class SharedLibrary {
public:
    // The library by the name it is linked by (its soname), so the loader finds what a link
    // would; null, with `who` and the reason logged, when it cannot be opened. It stays open for
    // the rest of the program: what it hands out may outlive any owner.
    static void* Open(const char* soname, std::string_view who);

    // One entry point into `out`; false when the library lacks it.
    template <class F> static bool Resolve(void* library, const char* name, F& out) {
        out = reinterpret_cast<F>(::dlsym(library, name));
        return out != nullptr;
    }
};

} // namespace platform
