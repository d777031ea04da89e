#include "platform/crypto/CryptoLibrary.h"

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

std::optional<CryptoLibrary> Open() {
    // The name the library is linked by (its soname), so the loader finds what a link would.
    void* library = ::dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = ::dlerror();
        engine::Log::Error(std::string("crypto: libcrypto cannot be opened: ") + (why ? why : "unknown reason"));
        return std::nullopt;
    }
    CryptoLibrary c;
    const bool all =
        Resolve(library, "EVP_MD_fetch", c.md_fetch) && Resolve(library, "EVP_md5", c.md5) &&
        Resolve(library, "EVP_Digest", c.digest) && Resolve(library, "EVP_CIPHER_CTX_new", c.cipher_ctx_new) &&
        Resolve(library, "EVP_CIPHER_CTX_free", c.cipher_ctx_free) &&
        Resolve(library, "EVP_aes_128_cbc", c.aes_128_cbc) && Resolve(library, "EVP_CipherInit_ex", c.cipher_init) &&
        Resolve(library, "EVP_CipherUpdate", c.cipher_update) &&
        Resolve(library, "EVP_CipherFinal_ex", c.cipher_final) &&
        Resolve(library, "EVP_EncodeBlock", c.encode_block) && Resolve(library, "EVP_DecodeBlock", c.decode_block) &&
        Resolve(library, "RAND_bytes", c.rand_bytes);
    if (!all) {
        engine::Log::Error("crypto: libcrypto lacks an entry point the client uses");
        return std::nullopt;
    }
    // The library stays open for the rest of the program: its objects may outlive any owner.
    return c;
}

} // namespace

const CryptoLibrary* CryptoLibrary::Get() {
    static const std::optional<CryptoLibrary> s_library = Open();
    return s_library ? &*s_library : nullptr;
}

} // namespace platform
