#include "app/storage/AesEncryptor.h"

#include "app/config/BuildSettings.h"
#include "platform/crypto/AesCbc.h"

namespace {

// One prepared cipher serves both directions; it keeps an encrypting and a decrypting state.
const platform::AesCbc& Prepared() {
    static const platform::AesCbc s_cipher(AesEncryptor::Key(), AesEncryptor::Iv());
    return s_cipher;
}

} // namespace

const std::array<uint8_t, 16>& AesEncryptor::Key() { return App::BuildSettings::SaveFileKey(); }
const std::array<uint8_t, 16>& AesEncryptor::Iv() { return App::BuildSettings::SaveFileIv(); }

const platform::AesCbc& AesEncryptor::StaticEncryptor() { return Prepared(); }
const platform::AesCbc& AesEncryptor::StaticDecryptor() { return Prepared(); }

std::vector<uint8_t> AesEncryptor::StaticEncoder(std::string_view text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::optional<std::vector<uint8_t>> AesEncryptor::Encrypt(std::span<const uint8_t> plain) {
    const platform::AesCbc& cipher = StaticEncryptor();
    if (cipher.CanEncrypt()) return cipher.Encrypt(plain);
    return platform::AesCbc::EncryptOnce(Key(), Iv(), plain);
}

std::optional<std::vector<uint8_t>> AesEncryptor::Decrypt(std::span<const uint8_t> cipherText) {
    if (cipherText.empty() || cipherText.size() % 16 != 0) return std::nullopt;
    const platform::AesCbc& cipher = StaticDecryptor();
    if (cipher.CanDecrypt()) return cipher.Decrypt(cipherText);
    return platform::AesCbc::DecryptOnce(Key(), Iv(), cipherText);
}
