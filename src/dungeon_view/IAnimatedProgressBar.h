#pragma once
#include <optional>

#include "foundation/tweens_and_curves/Easing.h"

namespace PlayerView {

// A progress bar that animates between normalised values (the HUD's frenzy bar).
class IAnimatedProgressBar {
public:
    virtual ~IAnimatedProgressBar() = default;
    // Animates from the bar's current value to the target over the duration (seconds of real
    // time); without an easing, the bar's own default.
    virtual void animateToNormalizedValue(float targetV, float duration,
                                          std::optional<Easing::Function> easing = std::nullopt) = 0;
};

} // namespace PlayerView
