#include "platform/crypto/Base64.h"

#include "platform/crypto/CryptoLibrary.h"

#include <climits>

namespace platform {
namespace {

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string Base64::Encode(std::span<const uint8_t> data) {
    if (data.empty()) return {};
    if (data.size() > static_cast<size_t>(INT_MAX / 4 * 3)) return {};
    const CryptoLibrary* c = CryptoLibrary::Get();
    if (!c) return {};
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
    int n = c->encode_block(reinterpret_cast<unsigned char*>(out.data()), data.data(), static_cast<int>(data.size()));
    out.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    if (text.empty()) return std::vector<uint8_t>{};
    if (text.size() % 4 != 0 || text.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
    size_t pad = 0;
    if (text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
    for (size_t i = 0; i < text.size() - pad; ++i)
        if (!InAlphabet(text[i])) return std::nullopt;
    const CryptoLibrary* c = CryptoLibrary::Get();
    if (!c) return std::nullopt;
    std::vector<uint8_t> out(text.size() / 4 * 3);
    int n =
        c->decode_block(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0 || static_cast<size_t>(n) != out.size()) return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}

} // namespace platform
