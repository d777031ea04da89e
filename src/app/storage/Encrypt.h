#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Qv {

// Rijndael in CBC mode with zero padding, keyed by texts: the key is the UTF-8 bytes of the key
// text (so its size is 8 x its length in bits) and the IV the UTF-8 bytes of the IV text (which
// also sets the block size). The text forms are Base64. Failures of the cipher are logged with
// the SCENE tag and give an empty (or zero-filled) result; they never throw.
class Encrypt {
public:
    static std::vector<uint8_t> encryptDataToByte(std::span<const uint8_t> data, std::string_view key,
                                                  std::string_view iv);
    // A buffer of the input's length: zero padding is not removed, bytes not produced stay zero.
    static std::vector<uint8_t> decryptDataToByte(std::span<const uint8_t> data, std::string_view key,
                                                  std::string_view iv);

    static std::string encryptData(std::string_view text, std::string_view key, std::string_view iv);
    static std::string encryptData(std::span<const uint8_t> data, std::string_view key, std::string_view iv);
    // A text that is not Base64 is logged and gives the empty text.
    static std::string decryptData(std::string_view base64, std::string_view key, std::string_view iv);
    static std::string decryptData(std::span<const uint8_t> data, std::string_view key, std::string_view iv);

    // XORs byte i with character (i mod |S|) of S = key + iv, in place; applying it twice
    // restores the data. An empty S leaves the data as it is.
    static std::span<uint8_t> ObfuscationData(std::span<uint8_t> data, std::string_view key, std::string_view iv);
};

} // namespace Qv
