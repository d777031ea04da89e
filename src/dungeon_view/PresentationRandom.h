#pragma once
#include <cstdint>

#include "platform/Random.h"

namespace PlayerView {

// The generator every draw of the presentation goes through (camera turns, shakes, box looks,
// effect angles). It is seeded from the run's seed but is not the logic's generator, so
// attaching views never changes what the logic draws.
class PresentationRandom {
public:
    static platform::Random& Get() { return s_random; }
    // A run's seed gives its own stream, apart from the logic's.
    static void Seed(std::uint64_t runSeed) { s_random.Seed(runSeed ^ 0x9e3779b97f4a7c15ULL); }
    static float Range(float min, float max) { return s_random.Range(min, max); }
    static int Range(int min, int max) { return s_random.Range(min, max); }

private:
    static inline platform::Random s_random{1};
};

} // namespace PlayerView
