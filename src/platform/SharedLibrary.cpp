#include "platform/SharedLibrary.h"

#include <string>

#include "engine/Log.h"

namespace platform {

void* SharedLibrary::Open(const char* soname, std::string_view who) {
    void* library = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = ::dlerror();
        engine::Log::Error(std::string(who) + ": " + soname + " cannot be opened: " + (why ? why : "unknown reason"));
    }
    return library;
}

} // namespace platform
