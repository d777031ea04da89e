#pragma once
#include <string>

#include "dungeon_view/hud/widgets/HpIndicator.h"
#include "dungeon_view/hud/pools/HudWidgetProvider.h"

namespace PlayerView {

// The HP bars over the characters.
class HpIndicatorProvider final : public HudWidgetProvider<HpIndicator> {
public:
    HpIndicatorProvider(std::string resourcePath, int layer)
        : HudWidgetProvider<HpIndicator>(std::move(resourcePath), layer) {}
};

} // namespace PlayerView
