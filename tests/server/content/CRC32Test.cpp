/*
 * Holds the CRC-32 class against known values and a slow bitwise reference, both in one call
 * through Compute and in pieces through HashCore and HashFinal.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "server/content/CRC32.h"

namespace {

std::span<const uint8_t> Bytes(std::string_view s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

// The textbook bit-at-a-time CRC-32, to hold the library's against.
uint32_t BitwiseCrc(std::span<const uint8_t> bytes) {
    // Starting from all ones and inverting at the end makes empty input give 0, as the known
    // values expect.
    uint32_t c = 0xFFFFFFFFu;
    for (uint8_t b : bytes) {
        c ^= b;
        // Bits are taken lowest first, so the register shifts right, and the bit-reversed
        // polynomial is folded in whenever a one drops out.
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    }
    return ~c;
}

} // namespace

TEST(CRC32, KnownValues) {
    EXPECT_EQ(Vorlan::CRC32::Compute(Bytes("123456789")), 0xCBF43926u);
    EXPECT_EQ(Vorlan::CRC32::Compute(Bytes("")), 0u);
    EXPECT_EQ(Vorlan::CRC32::Compute(Bytes("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
}

TEST(CRC32, HashObjectGivesTheBytesMostSignificantFirstAndStartsOverAfterFinal) {
    Vorlan::CRC32 hash;
    hash.HashCore(Bytes("1234"));
    hash.HashCore(Bytes("56789"));
    const std::array<uint8_t, 4> expected{0xCB, 0xF4, 0x39, 0x26};
    EXPECT_EQ(hash.HashFinal(), expected);
    // Equal digests here and below show that no state is left behind by the previous one.
    EXPECT_EQ(hash.ComputeHash(Bytes("123456789")), expected);
    hash.HashCore(Bytes("123456789"));
    EXPECT_EQ(hash.HashFinal(), expected);
}

// Every length around the wide strides of the library and every split point of a buffer agree with the
// bitwise definition.
TEST(CRC32, AgreesWithTheBitwiseDefinitionAtEveryLengthAndSplit) {
    std::vector<uint8_t> data(301);
    // Cut to a byte, this gives 7, 138, 13 and so on; the odd factor keeps any 256 neighbours
    // distinct.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 131 + 7);
    for (size_t n = 0; n <= data.size(); ++n)
        ASSERT_EQ(Vorlan::CRC32::Compute({data.data(), n}), BitwiseCrc({data.data(), n})) << n;
    const uint32_t whole = BitwiseCrc(data);
    // Splits 0 and 301 feed an empty piece, which must not change the result.
    for (size_t split = 0; split <= data.size(); ++split) {
        Vorlan::CRC32 hash;
        hash.HashCore({data.data(), split});
        hash.HashCore({data.data() + split, data.size() - split});
        const auto b = hash.HashFinal();
        // The casts come first because a byte would be promoted to signed int, too small for 0xCB
        // shifted by 24.
        ASSERT_EQ(uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3], whole) << split;
    }
}
