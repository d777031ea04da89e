/*
 * Fixes CombatTextIngame as the widget type of the shared HudWidgetProvider and hands the template
 * path and layer on to it unchanged.
 */
#pragma once
#include <string>

#include "dungeon_view/hud/widgets/CombatTextIngame.h"
#include "dungeon_view/hud/pools/HudWidgetProvider.h"

namespace PlayerView {

// The world-space combat texts.
class CombatTextProviderIngame final : public HudWidgetProvider<CombatTextIngame> {
public:
    CombatTextProviderIngame(std::string resourcePath, int layer)
        : HudWidgetProvider<CombatTextIngame>(std::move(resourcePath), layer) {}
};

} // namespace PlayerView
