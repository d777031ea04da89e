/*
 * Encrypts and decrypts blocks of 16, 24 or 32 bytes in place, with lookup tables that the
 * compiler builds. Create checks the sizes, expands the key into one schedule for encryption and
 * derives from it a second one for decryption. Both directions then run through the same Rounds
 * function, which is handed the schedule, shift indexes and tables of its direction. The CBC
 * methods chain blocks on top of the single-block ones. After Create the object is only read, so
 * calls on different buffers share no changing state.
 */
#include "platform/crypto/Rijndael.h"

#include <algorithm>

namespace platform {
namespace {

// Multiplies by x in GF(2^8). A bit shifted out at the top is folded back with 0x1b: 0x57 gives
// 0xae, while 0x80 gives 0x1b.
constexpr uint8_t XTime(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

// Shift-and-add multiplication where adding is XOR. For GfMul(0x57, 3), r takes 0x57, a becomes
// 0xae, and r ends as 0x57 ^ 0xae = 0xf9.
constexpr uint8_t GfMul(uint8_t a, uint8_t b) {
    uint8_t r = 0;
    while (b) {
        if (b & 1) r ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return r;
}

// te and td merge the byte substitution with the column mixing of a round. sbox and inv serve the
// last round, which does not mix; sbox also serves the key schedule.
struct Tables {
    uint8_t sbox[256]{};
    uint8_t inv[256]{};
    uint32_t te[4][256]{};
    uint32_t td[4][256]{};
};

constexpr uint32_t RotR8(uint32_t w) { return (w >> 8) | (w << 24); }

constexpr Tables MakeTables() {
    Tables t{};
    // Multiplicative inverses via exponent/log tables over generator 3.
    uint8_t exp[256]{}, log[256]{};
    uint8_t x = 1;
    for (int i = 0; i < 255; ++i) {
        exp[i] = x;
        log[x] = static_cast<uint8_t>(i);
        // x ^ XTime(x) is x times 3, so the powers run 1, 3, 5 and reach every non-zero byte once
        // in 255 steps.
        x = static_cast<uint8_t>(x ^ XTime(x));
    }
    for (int i = 0; i < 256; ++i) {
        // Zero has no inverse and maps to itself. The modulo matters for i = 1, where log is 0:
        // index 255 was never filled, so it must wrap to exp[0] = 1.
        uint8_t invx = i == 0 ? 0 : exp[(255 - log[i]) % 255];
        uint8_t s = invx;
        uint8_t r = invx;
        // XORs the inverse with its four left rotations. For i = 1 that is 1 ^ 2 ^ 4 ^ 8 ^ 16 =
        // 0x1f, and with 0x63 the entry becomes 0x7c.
        for (int k = 0; k < 4; ++k) {
            r = static_cast<uint8_t>((r << 1) | (r >> 7));
            s ^= r;
        }
        s ^= 0x63;
        t.sbox[i] = s;
        t.inv[s] = static_cast<uint8_t>(i);
    }
    for (int i = 0; i < 256; ++i) {
        uint8_t s = t.sbox[i];
        uint32_t e = (uint32_t(GfMul(s, 2)) << 24) | (uint32_t(s) << 16) | (uint32_t(s) << 8) | GfMul(s, 3);
        uint8_t v = t.inv[i];
        uint32_t d = (uint32_t(GfMul(v, 14)) << 24) | (uint32_t(GfMul(v, 9)) << 16) | (uint32_t(GfMul(v, 13)) << 8) |
                     GfMul(v, 11);
        // Tables 1 to 3 are table 0 rotated one byte further each time, one per state row.
        // te[0][0] is 0xc66363a5, so te[1][0] is 0xa5c66363.
        for (int k = 0; k < 4; ++k) {
            t.te[k][i] = e;
            t.td[k][i] = d;
            e = RotR8(e);
            d = RotR8(d);
        }
    }
    return t;
}

constexpr Tables T = MakeTables();

constexpr uint32_t SubWord(uint32_t w) {
    return (uint32_t(T.sbox[w >> 24]) << 24) | (uint32_t(T.sbox[(w >> 16) & 0xff]) << 16) |
           (uint32_t(T.sbox[(w >> 8) & 0xff]) << 8) | T.sbox[w & 0xff];
}

// The first byte becomes the top one, whatever the machine's byte order. Store mirrors this, and
// the table layout depends on it.
inline uint32_t Load(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
inline void Store(uint8_t* p, uint32_t w) {
    p[0] = static_cast<uint8_t>(w >> 24);
    p[1] = static_cast<uint8_t>(w >> 16);
    p[2] = static_cast<uint8_t>(w >> 8);
    p[3] = static_cast<uint8_t>(w);
}

bool ValidSize(size_t n) { return n == 16 || n == 24 || n == 32; }

// Source columns of rows 1..3 for each output column after the row shifts (rows move left
// by 1, 2, 3 columns, or 1, 3, 4 with a 256-bit block; the inverse moves them right).
struct ShiftIndex {
    uint8_t r1[8], r2[8], r3[8];
};

// Adding nb before subtracting keeps the unsigned value from wrapping below zero. With nb = 4,
// inverse and j = 0, row 1 reads column (0 + 4 - 1) % 4 = 3.
ShiftIndex MakeShiftIndex(size_t nb, bool inverse) {
    const size_t c1 = 1, c2 = nb == 8 ? 3 : 2, c3 = nb == 8 ? 4 : 3;
    ShiftIndex ix{};
    for (size_t j = 0; j < nb; ++j) {
        ix.r1[j] = static_cast<uint8_t>((inverse ? j + nb - c1 : j + c1) % nb);
        ix.r2[j] = static_cast<uint8_t>((inverse ? j + nb - c2 : j + c2) % nb);
        ix.r3[j] = static_cast<uint8_t>((inverse ? j + nb - c3 : j + c3) % nb);
    }
    return ix;
}

// nb must be 4, 6 or 8, which (nb - 4) / 2 turns into 0, 1 or 2.
const ShiftIndex& Index(size_t nb, bool inverse) {
    static const ShiftIndex table[2][3] = {
        {MakeShiftIndex(4, false), MakeShiftIndex(6, false), MakeShiftIndex(8, false)},
        {MakeShiftIndex(4, true), MakeShiftIndex(6, true), MakeShiftIndex(8, true)}};
    return table[inverse ? 1 : 0][(nb - 4) / 2];
}

// One block through every round: the cipher with the forward tables, or the equivalent inverse
// cipher with the inverse tables and round keys.
void Rounds(uint8_t* block, const uint32_t* keys, size_t nb, size_t rounds, const ShiftIndex& ix,
            const uint32_t (&tab)[4][256], const uint8_t (&box)[256]) {
    // Each new column reads four old ones, so results gather in t and are copied back only when
    // the round is complete. Eight words hold the largest block.
    uint32_t s[8], t[8];
    for (size_t j = 0; j < nb; ++j) s[j] = Load(block + 4 * j) ^ keys[j];
    for (size_t round = 1; round < rounds; ++round) {
        const uint32_t* rk = keys + round * nb;
        for (size_t j = 0; j < nb; ++j) {
            t[j] = tab[0][s[j] >> 24] ^ tab[1][(s[ix.r1[j]] >> 16) & 0xff] ^ tab[2][(s[ix.r2[j]] >> 8) & 0xff] ^
                   tab[3][s[ix.r3[j]] & 0xff] ^ rk[j];
        }
        std::copy(t, t + nb, s);
    }
    const uint32_t* rk = keys + rounds * nb;
    for (size_t j = 0; j < nb; ++j) {
        // The last round uses the plain substitution box, as it has no column mixing.
        uint32_t o = (uint32_t(box[s[j] >> 24]) << 24) | (uint32_t(box[(s[ix.r1[j]] >> 16) & 0xff]) << 16) |
                     (uint32_t(box[(s[ix.r2[j]] >> 8) & 0xff]) << 8) | box[s[ix.r3[j]] & 0xff];
        Store(block + 4 * j, o ^ rk[j]);
    }
}

} // namespace

std::optional<Rijndael> Rijndael::Create(std::span<const uint8_t> key, size_t blockSize) {
    if (!ValidSize(key.size()) || !ValidSize(blockSize)) return std::nullopt;
    Rijndael r;
    const size_t nk = key.size() / 4;
    r.m_nb = blockSize / 4;
    // The longer of key and block sets the count: 10 rounds for 16-byte key and block, 14 once
    // either has 32 bytes. The largest schedule is 8 * 15 = 120 words, exactly what the arrays
    // hold.
    r.m_rounds = std::max(nk, r.m_nb) + 6;
    const size_t total = r.m_nb * (r.m_rounds + 1);

    auto& w = r.m_encKeys;
    for (size_t i = 0; i < nk; ++i) w[i] = Load(key.data() + 4 * i);
    uint8_t rcon = 1;
    for (size_t i = nk; i < total; ++i) {
        uint32_t temp = w[i - 1];
        if (i % nk == 0) {
            // Rotates the word left by one byte before substitution, so 0x01020304 enters SubWord
            // as 0x02030401. The round constant touches only the top byte and doubles after each
            // use.
            temp = SubWord((temp << 8) | (temp >> 24)) ^ (uint32_t(rcon) << 24);
            rcon = XTime(rcon);
        } else if (nk > 6 && i % nk == 4) {
            temp = SubWord(temp);
        }
        w[i] = w[i - nk] ^ temp;
    }

    // Equivalent inverse cipher: round keys in reverse order, inner ones through InvMixColumns.
    const size_t nb = r.m_nb;
    for (size_t round = 0; round <= r.m_rounds; ++round) {
        for (size_t j = 0; j < nb; ++j) {
            uint32_t k = w[(r.m_rounds - round) * nb + j];
            if (round != 0 && round != r.m_rounds) {
                // td already contains the inverse substitution. Going through sbox first cancels
                // it, which leaves only the inverse column mixing.
                k = T.td[0][T.sbox[k >> 24]] ^ T.td[1][T.sbox[(k >> 16) & 0xff]] ^ T.td[2][T.sbox[(k >> 8) & 0xff]] ^
                    T.td[3][T.sbox[k & 0xff]];
            }
            r.m_decKeys[round * nb + j] = k;
        }
    }
    return r;
}

// Rounds touches m_nb columns without looking at the span's length, so a shorter span would be
// overrun.
void Rijndael::EncryptBlock(std::span<uint8_t> block) const {
    Rounds(block.data(), m_encKeys.data(), m_nb, m_rounds, Index(m_nb, false), T.te, T.sbox);
}

void Rijndael::DecryptBlock(std::span<uint8_t> block) const {
    Rounds(block.data(), m_decKeys.data(), m_nb, m_rounds, Index(m_nb, true), T.td, T.inv);
}

bool Rijndael::EncryptCbc(std::span<uint8_t> data, std::span<const uint8_t> iv) const {
    const size_t bs = BlockSize();
    if (iv.size() != bs || data.size() % bs != 0) return false;
    const uint8_t* prev = iv.data();
    for (size_t off = 0; off < data.size(); off += bs) {
        uint8_t* b = data.data() + off;
        for (size_t i = 0; i < bs; ++i) b[i] ^= prev[i];
        EncryptBlock(std::span<uint8_t>(b, bs));
        // The next block is chained to the ciphertext just written in place, so no copy is needed.
        prev = b;
    }
    return true;
}

bool Rijndael::DecryptCbc(std::span<uint8_t> data, std::span<const uint8_t> iv) const {
    const size_t bs = BlockSize();
    if (iv.size() != bs || data.size() % bs != 0) return false;
    uint8_t prev[32], cur[32];
    std::copy(iv.begin(), iv.end(), prev);
    for (size_t off = 0; off < data.size(); off += bs) {
        uint8_t* b = data.data() + off;
        // Decryption overwrites the ciphertext that the next block still needs, so it is saved
        // first. 32 bytes fit the largest block.
        std::copy(b, b + bs, cur);
        DecryptBlock(std::span<uint8_t>(b, bs));
        for (size_t i = 0; i < bs; ++i) b[i] ^= prev[i];
        std::copy(cur, cur + bs, prev);
    }
    return true;
}

} // namespace platform
