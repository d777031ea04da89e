/*
 * Fixes BuffHudTimer as the widget type of the shared HudWidgetProvider and passes the template
 * path and layer straight to it.
 */
#pragma once
#include <string>

#include "dungeon_view/hud/widgets/BuffHudTimer.h"
#include "dungeon_view/hud/pools/HudWidgetProvider.h"

namespace PlayerView {

// The buff row's timers.
class BuffHudTimerProvider final : public HudWidgetProvider<BuffHudTimer> {
public:
    BuffHudTimerProvider(std::string resourcePath, int layer)
        : HudWidgetProvider<BuffHudTimer>(std::move(resourcePath), layer) {}
};

} // namespace PlayerView
