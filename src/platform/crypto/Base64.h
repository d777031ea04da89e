#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Base64 with the standard alphabet and "=" padding (OpenSSL EVP).
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> data);
    static std::string Encode(std::string_view text);
    // Nothing unless the text is well-formed: a multiple of 4 characters from the alphabet,
    // with at most two "=" and only at the end. No whitespace is accepted.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

} // namespace platform
