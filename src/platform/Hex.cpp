#include "platform/Hex.h"

namespace platform {

void Hex::Append(std::string& out, std::span<const uint8_t> bytes) {
    out.reserve(out.size() + bytes.size() * 2);
    for (uint8_t b : bytes) {
        out.push_back(Digit(b >> 4));
        out.push_back(Digit(b));
    }
}

std::string Hex::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    Append(out, bytes);
    return out;
}

std::string Hex::Encode(uint64_t value, int digits) {
    std::string out(digits > 0 ? static_cast<size_t>(digits) : 0, '0');
    for (size_t i = out.size(); i-- > 0; value >>= 4) out[i] = Digit(static_cast<unsigned>(value));
    return out;
}

} // namespace platform
