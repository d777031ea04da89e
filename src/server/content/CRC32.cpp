#include "server/content/CRC32.h"

#include <libdeflate.h>

namespace Vorlan {

// libdeflate takes and gives the complemented form; the running value here is the plain one.
uint32_t CRC32::Update(uint32_t value, std::span<const uint8_t> bytes) {
    if (bytes.empty()) return value;
    return ~libdeflate_crc32(~value, bytes.data(), bytes.size());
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
