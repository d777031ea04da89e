#include "app/storage/Encrypt.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/Log.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Rijndael.h"

namespace Qv {
namespace {

std::span<const uint8_t> Bytes(std::string_view s) {
    return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

void LogFailure(std::string_view what) { engine::Log::Tagged(engine::LogTag::SCENE, what); }

// The key schedule of the last key used; the preferences use one key for the whole run.
const platform::Rijndael* CipherFor(std::string_view key, std::string_view iv) {
    static std::string s_lastKey;
    static size_t s_lastBlock = 0;
    static std::optional<platform::Rijndael> s_cipher;
    if (!s_cipher || s_lastKey != key || s_lastBlock != iv.size()) {
        s_cipher = platform::Rijndael::Create(Bytes(key), iv.size());
        s_lastKey.assign(key);
        s_lastBlock = iv.size();
        if (!s_cipher) {
            s_lastKey.clear();
            return nullptr;
        }
    }
    return &*s_cipher;
}

// Whole periods of key + iv laid out once per key, so that unscrambling XORs straight runs the
// compiler widens (bundles of many megabytes are unscrambled whenever one is opened, always with
// the same key). One per thread: the content tools scramble from their own threads.
struct KeyPattern {
    static constexpr size_t kMax = 4096;
    std::string source; // key + iv
    size_t length = 0;  // a whole number of periods
    alignas(64) uint8_t bytes[kMax];
};

const KeyPattern* PatternFor(std::string_view key, std::string_view iv) {
    const size_t n = key.size() + iv.size();
    if (n > KeyPattern::kMax / 2) return nullptr;
    thread_local KeyPattern pattern;
    const std::string_view held(pattern.source);
    if (pattern.length == 0 || held.size() != n || held.substr(0, key.size()) != key || held.substr(key.size()) != iv) {
        pattern.source.assign(key);
        pattern.source.append(iv);
        pattern.length = KeyPattern::kMax / n * n;
        for (size_t at = 0; at < pattern.length; at += n) std::memcpy(pattern.bytes + at, pattern.source.data(), n);
    }
    return &pattern;
}

} // namespace

std::vector<uint8_t> Encrypt::encryptDataToByte(std::span<const uint8_t> data, std::string_view key,
                                                std::string_view iv) {
    const platform::Rijndael* cipher = CipherFor(key, iv);
    if (!cipher) {
        LogFailure("Encrypt: the key or IV has a size that Rijndael does not support");
        return {};
    }
    const size_t bs = cipher->BlockSize();
    std::vector<uint8_t> out((data.size() + bs - 1) / bs * bs, 0);
    std::copy(data.begin(), data.end(), out.begin());
    cipher->EncryptCbc(out, Bytes(iv));
    return out;
}

std::vector<uint8_t> Encrypt::decryptDataToByte(std::span<const uint8_t> data, std::string_view key,
                                                std::string_view iv) {
    std::vector<uint8_t> out(data.size(), 0);
    const platform::Rijndael* cipher = CipherFor(key, iv);
    if (!cipher) {
        LogFailure("Encrypt: the key or IV has a size that Rijndael does not support");
        return out;
    }
    const size_t bs = cipher->BlockSize();
    const size_t whole = data.size() / bs * bs;
    std::copy(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(whole), out.begin());
    cipher->DecryptCbc(std::span<uint8_t>(out.data(), whole), Bytes(iv));
    if (whole != data.size()) LogFailure("Encrypt: the data to decrypt is not a whole number of blocks");
    return out;
}

std::string Encrypt::encryptData(std::span<const uint8_t> data, std::string_view key, std::string_view iv) {
    return platform::Base64::Encode(encryptDataToByte(data, key, iv));
}

std::string Encrypt::encryptData(std::string_view text, std::string_view key, std::string_view iv) {
    return encryptData(Bytes(text), key, iv);
}

std::string Encrypt::decryptData(std::span<const uint8_t> data, std::string_view key, std::string_view iv) {
    auto plain = decryptDataToByte(data, key, iv);
    return std::string(plain.begin(), plain.end());
}

std::string Encrypt::decryptData(std::string_view base64, std::string_view key, std::string_view iv) {
    auto bytes = platform::Base64::Decode(base64);
    if (!bytes) {
        LogFailure("Encrypt: the text to decrypt is not Base64");
        return {};
    }
    return decryptData(std::span<const uint8_t>(*bytes), key, iv);
}

std::span<uint8_t> Encrypt::ObfuscationData(std::span<uint8_t> data, std::string_view key, std::string_view iv) {
    const size_t n = key.size() + iv.size();
    if (n == 0) return data;
    if (const KeyPattern* pattern = PatternFor(key, iv)) {
        // A local copy of the laid-out key (4 KiB at most, a small part of any bundle): the
        // compiler then knows the data cannot overlap it and XORs in wide blocks.
        alignas(64) uint8_t pat[KeyPattern::kMax];
        const size_t len = pattern->length;
        std::memcpy(pat, pattern->bytes, std::min(len, data.size()));
        uint8_t* p = data.data();
        size_t left = data.size();
        // Blocks of a fixed 64 bytes, which the compiler turns into wide XORs.
        auto xorRun = [&pat](uint8_t* out, size_t count) {
            size_t k = 0;
            for (; k + 64 <= count; k += 64)
                for (size_t j = 0; j < 64; ++j) out[k + j] ^= pat[k + j];
            for (; k < count; ++k) out[k] ^= pat[k];
        };
        for (; left >= len; p += len, left -= len) xorRun(p, len);
        xorRun(p, left);
        return data;
    }
    for (size_t i = 0, j = 0; i < data.size(); ++i) {
        const char c = j < key.size() ? key[j] : iv[j - key.size()];
        data[i] ^= static_cast<uint8_t>(c);
        if (++j == n) j = 0;
    }
    return data;
}

} // namespace Qv
