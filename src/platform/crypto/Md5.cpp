#include "platform/crypto/Md5.h"

#include <openssl/evp.h>

#include "platform/Hex.h"

namespace platform {

Md5::Digest Md5::Compute(std::span<const uint8_t> data) {
    // Fetched once: an implicit fetch on every digest costs more than hashing a short text.
    static EVP_MD* const s_md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    Digest d{};
    unsigned int len = 0;
    EVP_Digest(data.data(), data.size(), d.data(), &len, s_md5 ? s_md5 : EVP_md5(), nullptr);
    return d;
}

Md5::Digest Md5::Compute(std::string_view text) {
    return Compute(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string Md5::ToHex(std::span<const uint8_t> bytes) { return platform::Hex::Encode(bytes); }

std::string Md5::Hex(std::string_view text) { return ToHex(Compute(text)); }

} // namespace platform
