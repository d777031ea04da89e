/*
 * Picks the floor a retirement boost aims for, as a scaled share of the floor reached. The
 * three-argument overload is deterministic; the other calls it at both ends of the scale to choose
 * a step, then once more with a random position.
 */
#include "app/config/ConfigMeta.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Random.h"

namespace App {

int ConfigMeta::GetRetirementBoostTargetFloor(int step, int retirementFloor, float scaleInterval) const {
    const float t = std::clamp(scaleInterval, 0.0f, 1.0f);
    const float s = RETIREMENT_BOOST_TARGET_FLOOR_SCALE_MIN +
                    (RETIREMENT_BOOST_TARGET_FLOOR_SCALE_MAX - RETIREMENT_BOOST_TARGET_FLOOR_SCALE_MIN) * t;
    // The product is rounded to single precision before the floor: 10 x 0.7f gives 7, not 6.
    const float product = static_cast<float>(retirementFloor) * s;
    const int f = static_cast<int>(std::floor(product));
    // Integer division rounds down to a multiple of the step: 13 with step 5 gives 10, while 4
    // gives 0, which the clamp lifts to 1.
    const int stepped = step == 0 ? f : step * (f / step);
    if (retirementFloor < 1) return 1; // clamp(x, 1, max) with max below 1 gives 1
    return std::clamp(stepped, 1, retirementFloor);
}

int ConfigMeta::GetRetirementBoostTargetFloor(int retirementFloor) const {
    const int preferred = RETIREMENT_BOOST_TARGET_FLOOR_PREFERRED_STEP;
    const int a = GetRetirementBoostTargetFloor(preferred, retirementFloor, 0.0f);
    const int b = std::abs(GetRetirementBoostTargetFloor(preferred, retirementFloor, 1.0f) - a);
    // When the two extremes lie too close together for enough preferred steps, single floors are
    // used so that the draw still has some variety.
    const int step = b < preferred * RETIREMENT_BOOST_TARGET_FLOOR_SCALE_NUM_PREFERRED_STEPS ? 1 : preferred;
    const float t = platform::Random::Global().Range(0.0f, 1.0f);
    return GetRetirementBoostTargetFloor(step, retirementFloor, t);
}

} // namespace App
