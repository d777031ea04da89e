#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {
class AesCbc;
}

// AES-128 in CBC mode with PKCS #7 padding under the build's save-file key and IV (settings
// "savefile.key" and "savefile.iv"), set up when first used. The encrypted form has no header,
// IV, length or checksum: 16 x (n / 16 + 1) bytes for n bytes.
class AesEncryptor {
public:
    static constexpr int IvLength = 16;

    static const std::array<uint8_t, 16>& Key();
    static const std::array<uint8_t, 16>& Iv();
    // The prepared transforms, created once from Key and Iv.
    static const platform::AesCbc& StaticEncryptor();
    static const platform::AesCbc& StaticDecryptor();
    // Text as UTF-8 bytes without a byte-order mark.
    static std::vector<uint8_t> StaticEncoder(std::string_view text);

    static std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> plain);
    // Nothing when the data is not a whole number of blocks or its padding is wrong.
    static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> cipher);
};
