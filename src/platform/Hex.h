#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Lower-case hexadecimal text, the form every digest, identifier and escape here is written in.
class Hex {
public:
    static constexpr char Digit(unsigned value) { return "0123456789abcdef"[value & 15u]; }
    // Two digits per byte, the high half first.
    static void Append(std::string& out, std::span<const uint8_t> bytes);
    static std::string Encode(std::span<const uint8_t> bytes);
    // The low `digits` hexadecimal digits of the value, most significant first.
    static std::string Encode(uint64_t value, int digits);
};

} // namespace platform
