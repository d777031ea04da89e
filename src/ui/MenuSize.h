#pragma once

namespace AppPlayerView {

// A dialog frame preset: the frame's upper edge sits `top` below its upper anchor (negative is
// downwards) and its lower edge `bottom` above its lower anchor.
class MenuSize {
public:
    constexpr MenuSize(float iTop, float iBottom) : top(iTop), bottom(iBottom) {}
    constexpr float GetTop() const { return top; }
    constexpr float GetBottom() const { return bottom; }
    constexpr bool operator==(const MenuSize&) const = default;

    // From the smallest frame to the largest, with the frame stretched over the full height.
    static const MenuSize Minimum;
    static const MenuSize S;
    static const MenuSize M;
    static const MenuSize L;

    float top;
    float bottom;
};

inline constexpr MenuSize MenuSize::Minimum{-434, 400};
inline constexpr MenuSize MenuSize::S{-304, 270};
inline constexpr MenuSize MenuSize::M{-224, 190};
inline constexpr MenuSize MenuSize::L{-108, 120};

} // namespace AppPlayerView
