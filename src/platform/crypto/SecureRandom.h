#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Random bytes from the operating system's generator (OpenSSL RAND), for identifiers that
// must not repeat across devices. Game rules use the seedable generator instead.
class SecureRandom {
public:
    // False when the generator failed; the buffer is then unspecified.
    static bool Fill(std::span<uint8_t> out);
    // A random (version 4) identifier in the 36-character hyphenated lower-case form.
    static std::string NewUuid();
};

} // namespace platform
