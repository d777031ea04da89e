#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// AES-128 in CBC mode with PKCS #7 padding (OpenSSL EVP). The key schedule is prepared
// once; each call starts again from the fixed IV.
class AesCbc {
public:
    static constexpr size_t KeySize = 16;
    static constexpr size_t IvSize = 16;

    AesCbc(const std::array<uint8_t, KeySize>& key, const std::array<uint8_t, IvSize>& iv);
    ~AesCbc();
    AesCbc(const AesCbc&) = delete;
    AesCbc& operator=(const AesCbc&) = delete;

    // The prepared transforms exist (making them fails only when the library cannot allocate).
    bool CanEncrypt() const;
    bool CanDecrypt() const;

    // Nothing when the cipher fails (never for encryption of valid input).
    std::optional<std::vector<uint8_t>> Encrypt(std::span<const uint8_t> plain) const;
    // Nothing when the input is not a whole number of blocks or the padding is wrong.
    std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> cipher) const;

    // One-shot forms that build and free their own cipher state.
    static std::optional<std::vector<uint8_t>> EncryptOnce(const std::array<uint8_t, KeySize>& key,
                                                           const std::array<uint8_t, IvSize>& iv,
                                                           std::span<const uint8_t> plain);
    static std::optional<std::vector<uint8_t>> DecryptOnce(const std::array<uint8_t, KeySize>& key,
                                                           const std::array<uint8_t, IvSize>& iv,
                                                           std::span<const uint8_t> cipher);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace platform
