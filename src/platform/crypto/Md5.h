#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// MD5 (RFC 1321) through OpenSSL EVP.
class Md5 {
public:
    using Digest = std::array<uint8_t, 16>;
    static Digest Compute(std::span<const uint8_t> data);
    static Digest Compute(std::string_view text);
    // 32 lower-case hexadecimal digits, high digit of each byte first.
    static std::string Hex(std::string_view text);
    static std::string ToHex(std::span<const uint8_t> bytes);
};

} // namespace platform
