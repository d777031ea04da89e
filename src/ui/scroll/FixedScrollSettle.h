#pragma once

namespace AppPlayerView {

// How far a settling scroll view moves its content in one frame so that it comes to rest on
// an item boundary: toward the boundary nearer zero when within half an item of it, else
// toward the next one away from zero. p is the content's offset along the axis, s the item
// extent, dt the game's frame time.
struct FixedScrollSettle {
    static constexpr float POWER = 10;
    // Above this speed (absolute, along the axis) the view is left to its inertia.
    static constexpr float MAX_SETTLE_SPEED = 200;
    static float Step(float p, float s, float dt);
};

} // namespace AppPlayerView
