#pragma once

namespace AppPlayerView {

// A HUD scale from the menu camera's aspect ratio: the default scale at the default ratio,
// the minimal scale at the minimal ratio, in a straight line between.
class HudScaler {
public:
    static float GetFraction(float aspect, float defaultRatio, float minRatio);
    static float GetScale(float aspect, float defaultRatio, float defaultScale, float minRatio, float minScale);
    // With the UI configuration's resolutions and scales.
    static float GetFraction(float aspect);
    static float GetScale(float aspect);
    // With those and the menu camera's aspect (the default ratio while there is no camera).
    static float GetFraction();
    static float GetScale();
};

} // namespace AppPlayerView
