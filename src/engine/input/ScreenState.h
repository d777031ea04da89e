#pragma once
#include "engine/ui/core/Rect.h"

namespace engine {

// One engine's virtual screen: set by tests or by the window.
struct ScreenState {
    int width = 750;
    int height = 1334;
    float dpi = 0; // 0: the device does not say
    Rect safeArea{0, 0, 750, 1334};
    bool safeAreaSet = false; // otherwise the safe area follows the size
};

} // namespace engine
