/*
 * Fills buffers through OpenSSL's generator and builds UUID text from 16 such bytes, with
 * std::random_device as the fallback for UUIDs only.
 */
#include "platform/crypto/SecureRandom.h"

#include <array>
#include <climits>
#include <random>

#include "platform/Hex.h"
#include "platform/crypto/CryptoLibrary.h"

namespace platform {

bool SecureRandom::Fill(std::span<uint8_t> out) {
    // rand_bytes takes its length as an int, so a larger size would not survive the cast.
    if (out.size() > static_cast<size_t>(INT_MAX)) return false;
    const CryptoLibrary* c = CryptoLibrary::Get();
    return c && c->rand_bytes(out.data(), static_cast<int>(out.size())) == 1;
}

std::string SecureRandom::NewUuid() {
    std::array<uint8_t, 16> b{};
    if (!Fill(b)) {
        // The OS generator failing is near impossible; fall back rather than return a constant.
        std::random_device rd;
        for (auto& x : b) x = static_cast<uint8_t>(rd());
    }
    // Version and variant bits replace random ones: 0xab becomes 0x4b here, and 0xff becomes 0xbf
    // in byte 8.
    b[6] = static_cast<uint8_t>((b[6] & 0x0f) | 0x40);
    b[8] = static_cast<uint8_t>((b[8] & 0x3f) | 0x80);
    std::string out;
    out.reserve(36);
    for (size_t i = 0; i < b.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
        Hex::Append(out, std::span(b).subspan(i, 1));
    }
    return out;
}

} // namespace platform
