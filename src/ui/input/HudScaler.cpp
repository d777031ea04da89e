/*
 * Works out how far an aspect ratio lies between the minimal and the default ratio, and blends the
 * two scales by that fraction. The shorter overloads fill in ConfigUi's values and then the menu
 * camera's aspect.
 */
#include "ui/input/HudScaler.h"

#include <algorithm>

#include "app/config/ConfigUi.h"
#include "engine/view/Camera.h"
#include "ui/Binder.h"

namespace AppPlayerView {

float HudScaler::GetFraction(float aspect, float defaultRatio, float minRatio) {
    // Equal ratios (the shipped configuration) leave no range to place the aspect in: the
    // default scale holds.
    if (defaultRatio == minRatio) return 1.0f;
    // The ratios are sorted because std::clamp needs its lower bound first, whichever of them is
    // larger. With default 2, minimum 1 and aspect 1.5 the result is 1 - 0.5 / 1 = 0.5; an aspect
    // of 3 is clamped to 2 and gives 1.
    const float lo = std::min(minRatio, defaultRatio), hi = std::max(minRatio, defaultRatio);
    return 1.0f - (defaultRatio - std::clamp(aspect, lo, hi)) / (defaultRatio - minRatio);
}

float HudScaler::GetScale(float aspect, float defaultRatio, float defaultScale, float minRatio, float minScale) {
    // With scales 1 and 0.8, a fraction of 0.5 gives 0.2 * 0.5 + 0.8 = 0.9.
    return (defaultScale - minScale) * GetFraction(aspect, defaultRatio, minRatio) + minScale;
}

float HudScaler::GetFraction(float aspect) {
    return GetFraction(aspect, App::ConfigUi::DefaultRatio, App::ConfigUi::MinimalRatio);
}

float HudScaler::GetScale(float aspect) {
    return GetScale(aspect, App::ConfigUi::DefaultRatio, App::ConfigUi::DefaultScale, App::ConfigUi::MinimalRatio,
                    App::ConfigUi::MinimalScale);
}

namespace {
float MenuAspect() {
    if (IMenuSystem* menus = Binder::MenuSystem())
        if (engine::Camera* camera = menus->MenuCamera()) return camera->aspect();
    return App::ConfigUi::DefaultRatio;
}
} // namespace

float HudScaler::GetFraction() { return GetFraction(MenuAspect()); }

float HudScaler::GetScale() { return GetScale(MenuAspect()); }

} // namespace AppPlayerView
