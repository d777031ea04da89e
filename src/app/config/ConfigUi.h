#pragma once
#include <array>

#include "app/config/LayerEnums.h"
#include "engine/Math.h"

namespace App {

// User-interface constants of the HUD and the screens.
class ConfigUi {
public:
    static constexpr float DefaultScale = 1.0f;
    static constexpr float MinimalScale = 0.85f;
    static constexpr engine::Vector2 DefaultResolution{750.0f, 1334.0f};
    static constexpr engine::Vector2 MinimalRatioResolution{750.0f, 1334.0f};
    static constexpr float DefaultRatio = DefaultResolution.x / DefaultResolution.y;
    static constexpr float MinimalRatio = MinimalRatioResolution.x / MinimalRatioResolution.y;

    static constexpr float HP_GAIN_INDICATOR_ANIMATION_SPEED = 1.0f;
    static constexpr float HP_LOSS_INDICATOR_ANIMATION_SPEED = 0.2f;
    static constexpr engine::Vector3 HP_INDICATOR_WORLD_OFFSET{0.0f, 2.25f, 0.0f};
    static constexpr engine::Vector3 COMBAT_TEXT_WORLD_OFFSET{0.0f, 2.9f, 0.0f};
    static constexpr float FLOATER_ENTRY_DURATION = 0.2f;
    static constexpr float FLOATER_STAY_DURATION = 2.0f;
    static constexpr float FLOATER_EXIT_DURATION = 0.2f;
    // The first is the threshold of the multikill coin bonus.
    static constexpr std::array<int, 5> MULTIKILL_THRESHOLD_LIST{5, 6, 7, 8, 9};
    static constexpr int MAX_RESOURCE_FLY_TO_HUD_COUNT = 10;
    static constexpr int RESOURCE_FLY_TO_HUD_COUNT_RANDOM_VARIATION = 4;
    static constexpr engine::Color DisableButtonColor{0.47058824f, 0.47058824f, 0.47058824f, 1.0f};
    // Click sounds: values of AppPlayerView::SoundResource::SE, converting to it where it is known.
    static constexpr EnumValue POSITIVE_SE{9};  // No_12_Ok
    static constexpr EnumValue NEGATIVE_SE{10}; // No_13_Cancel
};

} // namespace App
