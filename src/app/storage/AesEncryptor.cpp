#include "app/storage/AesEncryptor.h"

#include "app/config/BuildSettings.h"
#include "platform/crypto/AesCbc.h"

const std::array<uint8_t, 16>& AesEncryptor::Key() { return App::BuildSettings::SaveFileKey(); }
const std::array<uint8_t, 16>& AesEncryptor::Iv() { return App::BuildSettings::SaveFileIv(); }

const platform::AesCbc& AesEncryptor::StaticEncryptor() {
    static const platform::AesCbc s_encryptor(Key(), Iv());
    return s_encryptor;
}

const platform::AesCbc& AesEncryptor::StaticDecryptor() {
    static const platform::AesCbc s_decryptor(Key(), Iv());
    return s_decryptor;
}

std::vector<uint8_t> AesEncryptor::StaticEncoder(std::string_view text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::optional<std::vector<uint8_t>> AesEncryptor::Encrypt(std::span<const uint8_t> plain) {
    if (auto out = StaticEncryptor().Encrypt(plain)) return out;
    // The prepared transform could not be reused: a fresh one for this call.
    return platform::AesCbc::EncryptOnce(Key(), Iv(), plain);
}

std::optional<std::vector<uint8_t>> AesEncryptor::Decrypt(std::span<const uint8_t> cipher) {
    if (cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
    if (auto out = StaticDecryptor().Decrypt(cipher)) return out;
    return platform::AesCbc::DecryptOnce(Key(), Iv(), cipher);
}
