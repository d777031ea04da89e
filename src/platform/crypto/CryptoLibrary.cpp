#include "platform/crypto/CryptoLibrary.h"

#include <optional>

#include "engine/Log.h"
#include "platform/SharedLibrary.h"

namespace platform {
namespace {

using Lib = SharedLibrary;

std::optional<CryptoLibrary> Open() {
    void* library = Lib::Open("libcrypto.so.3", "crypto");
    if (!library) return std::nullopt;
    CryptoLibrary c;
    const bool all = Lib::Resolve(library, "EVP_MD_fetch", c.md_fetch) && Lib::Resolve(library, "EVP_md5", c.md5) &&
                     Lib::Resolve(library, "EVP_Digest", c.digest) &&
                     Lib::Resolve(library, "EVP_CIPHER_CTX_new", c.cipher_ctx_new) &&
                     Lib::Resolve(library, "EVP_CIPHER_CTX_free", c.cipher_ctx_free) &&
                     Lib::Resolve(library, "EVP_aes_128_cbc", c.aes_128_cbc) &&
                     Lib::Resolve(library, "EVP_CipherInit_ex", c.cipher_init) &&
                     Lib::Resolve(library, "EVP_CipherUpdate", c.cipher_update) &&
                     Lib::Resolve(library, "EVP_CipherFinal_ex", c.cipher_final) &&
                     Lib::Resolve(library, "EVP_EncodeBlock", c.encode_block) &&
                     Lib::Resolve(library, "EVP_DecodeBlock", c.decode_block) &&
                     Lib::Resolve(library, "RAND_bytes", c.rand_bytes);
    if (!all) {
        engine::Log::Error("crypto: libcrypto lacks an entry point the client uses");
        return std::nullopt;
    }
    return c;
}

} // namespace

const CryptoLibrary* CryptoLibrary::Get() {
    static const std::optional<CryptoLibrary> s_library = Open();
    return s_library ? &*s_library : nullptr;
}

} // namespace platform
