#include "gamedata/effect/EffectConditionHpAmount.h"

#include <cmath>

namespace GameLogic {

int32_t EffectConditionHpAmount::HpPercent(float normalized) {
    const float percent = normalized * 100.0f;
    // A maximum of 0 makes the fraction NaN or infinite: count it as no hit points, or as
    // the bound, rather than converting an out-of-range value.
    if (std::isnan(percent)) return 0;
    if (percent >= 2147483648.0f) return INT32_MAX;
    if (percent < -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(percent);
}

} // namespace GameLogic
