#pragma once

#include "engine/Math.h"

namespace AppPlayerView {

// An icon's width and height in canvas units, with the three standard sizes.
struct IconSize {
    float width = 0;
    float height = 0;

    constexpr IconSize(float width_, float height_) : width(width_), height(height_) {}
    constexpr engine::Vector2 GetSize() const { return {width, height}; }
    constexpr bool operator==(const IconSize&) const = default;

    static const IconSize IconS;
    static const IconSize IconM;
    static const IconSize IconL;
};

inline constexpr IconSize IconSize::IconS{108, 108};
inline constexpr IconSize IconSize::IconM{144, 144};
inline constexpr IconSize IconSize::IconL{180, 180};

} // namespace AppPlayerView
