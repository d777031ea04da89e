#pragma once
#include <cstdint>

namespace platform {

// A source of uniform random draws.
class IRandom {
public:
    virtual ~IRandom() = default;
    // A uniform integer in [min, max): min when max equals min; when max < min, in (max, min].
    virtual int Range(int min, int max) = 0;
    // A uniform float in [min, max], both ends included.
    virtual float Range(float min, float max) = 0;
    // 32 uniform random bits.
    virtual std::uint32_t NextUInt32() = 0;
};

} // namespace platform
