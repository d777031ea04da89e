#include "platform/crypto/Md5.h"

#include "platform/crypto/CryptoLibrary.h"

#include "platform/Hex.h"

namespace platform {

Md5::Digest Md5::Compute(std::span<const uint8_t> data) {
    Digest d{};
    const CryptoLibrary* c = CryptoLibrary::Get();
    if (!c) return d;
    // Fetched once: an implicit fetch on every digest costs more than hashing a short text.
    static EVP_MD* const s_md5 = c->md_fetch(nullptr, "MD5", nullptr);
    unsigned int len = 0;
    c->digest(data.data(), data.size(), d.data(), &len, s_md5 ? s_md5 : c->md5(), nullptr);
    return d;
}

Md5::Digest Md5::Compute(std::string_view text) {
    return Compute(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string Md5::ToHex(std::span<const uint8_t> bytes) { return platform::Hex::Encode(bytes); }

std::string Md5::Hex(std::string_view text) { return ToHex(Compute(text)); }

} // namespace platform
