#include "server/content/CRC32.h"

#include <bit>
#include <cstring>

namespace Vorlan {
namespace {

// Slicing by sixteen: table 0 is the standard byte table, table k advances a byte that lies k
// positions further back, so sixteen bytes fold into the value with one lookup each.
constexpr int kSlices = 16;

struct Tables {
    uint32_t t[kSlices][256];
    constexpr Tables() : t{} {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int b = 0; b < 8; ++b) c = (c & 1u) ? (c >> 1) ^ CRC32::Polynomial : c >> 1;
            t[0][i] = c;
        }
        for (uint32_t i = 0; i < 256; ++i)
            for (int k = 1; k < kSlices; ++k) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFFu];
    }
};

constexpr Tables kTables;

inline uint32_t LoadLittle32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    return v;
}

} // namespace

uint32_t CRC32::Update(uint32_t value, std::span<const uint8_t> bytes) {
    const auto& t = kTables.t;
    const uint8_t* p = bytes.data();
    size_t n = bytes.size();
    uint32_t c = value;
    while (n >= 16) {
        const uint32_t a = LoadLittle32(p) ^ c;
        const uint32_t b = LoadLittle32(p + 4);
        const uint32_t d = LoadLittle32(p + 8);
        const uint32_t e = LoadLittle32(p + 12);
        c = t[15][a & 0xFFu] ^ t[14][(a >> 8) & 0xFFu] ^ t[13][(a >> 16) & 0xFFu] ^ t[12][a >> 24] ^ t[11][b & 0xFFu] ^
            t[10][(b >> 8) & 0xFFu] ^ t[9][(b >> 16) & 0xFFu] ^ t[8][b >> 24] ^ t[7][d & 0xFFu] ^
            t[6][(d >> 8) & 0xFFu] ^ t[5][(d >> 16) & 0xFFu] ^ t[4][d >> 24] ^ t[3][e & 0xFFu] ^
            t[2][(e >> 8) & 0xFFu] ^ t[1][(e >> 16) & 0xFFu] ^ t[0][e >> 24];
        p += 16;
        n -= 16;
    }
    while (n--) c = t[0][(c ^ *p++) & 0xFFu] ^ (c >> 8);
    return c;
}

std::array<uint8_t, 4> CRC32::HashFinal() {
    const uint32_t v = ~m_value;
    m_value = 0xFFFFFFFFu;
    return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
            static_cast<uint8_t>(v)};
}

std::array<uint8_t, 4> CRC32::ComputeHash(std::span<const uint8_t> bytes) {
    Initialize();
    HashCore(bytes);
    return HashFinal();
}

} // namespace Vorlan
