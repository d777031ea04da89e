#pragma once
#include "engine/input/ScreenState.h"

namespace engine {

// The current engine's screen (defaults without an engine: 750 x 1334, dpi 0).
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // The part of the screen clear of notches and bars, in pixels (the whole screen unless set).
    static Rect safeArea();
    // A new size re-scales every canvas in the next UI pass.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
};

} // namespace engine
