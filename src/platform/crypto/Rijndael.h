#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// Rijndael with a 128-, 192- or 256-bit key and a 128-, 192- or 256-bit block.
// AES is the 128-bit-block subset; the preferences need the 256-bit block, which no
// maintained library offers, so this is our own table-driven implementation.
class Rijndael {
public:
    // Sizes in bytes: 16, 24 or 32 each. Nothing for any other size.
    static std::optional<Rijndael> Create(std::span<const uint8_t> key, size_t blockSize);

    size_t BlockSize() const { return m_nb * 4; }

    // One block in place; the span must hold exactly BlockSize() bytes.
    void EncryptBlock(std::span<uint8_t> block) const;
    void DecryptBlock(std::span<uint8_t> block) const;

    // Chained block mode without padding, in place. False (data untouched) when the data is
    // not a whole number of blocks or the IV is not one block long.
    bool EncryptCbc(std::span<uint8_t> data, std::span<const uint8_t> iv) const;
    bool DecryptCbc(std::span<uint8_t> data, std::span<const uint8_t> iv) const;

private:
    Rijndael() = default;
    static constexpr size_t MaxRoundKeyWords = 8 * 15;

    size_t m_nb = 0; // block size in 32-bit columns
    size_t m_rounds = 0;
    std::array<uint32_t, MaxRoundKeyWords> m_encKeys{};
    std::array<uint32_t, MaxRoundKeyWords> m_decKeys{};
};

} // namespace platform
