#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Vorlan {

// The CRC-32 of IEEE 802.3 (reflected polynomial 0xEDB88320, start value all ones, final
// complement) as a hash-algorithm object: Initialize, any number of HashCore calls, then
// HashFinal, which gives the four bytes most significant first. The CRC-32 of "123456789" is
// 0xCBF43926.
class CRC32 {
public:
    static constexpr int HashSize = 32;
    static constexpr uint32_t Polynomial = 0xEDB88320u;

    CRC32() { Initialize(); }

    void Initialize() { m_value = 0xFFFFFFFFu; }
    void HashCore(std::span<const uint8_t> bytes) { m_value = Update(m_value, bytes); }
    std::array<uint8_t, 4> HashFinal();
    // The hash of the whole array, read back as one number.
    std::array<uint8_t, 4> ComputeHash(std::span<const uint8_t> bytes);

    // The ordinary CRC-32 number of the bytes.
    static uint32_t Compute(std::span<const uint8_t> bytes) { return ~Update(0xFFFFFFFFu, bytes); }
    // One step of the running (not yet complemented) value.
    static uint32_t Update(uint32_t value, std::span<const uint8_t> bytes);

private:
    uint32_t m_value = 0xFFFFFFFFu;
};

} // namespace Vorlan
