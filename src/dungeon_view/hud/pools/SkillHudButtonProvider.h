/*
 * Binds the shared widget provider to SkillHudButton; the constructor only forwards the template
 * path and layer, and the base does the pooling work.
 */
#pragma once
#include <string>

#include "dungeon_view/hud/widgets/SkillHudButton.h"
#include "dungeon_view/hud/pools/HudWidgetProvider.h"

namespace PlayerView {

// The skill row's buttons.
class SkillHudButtonProvider final : public HudWidgetProvider<SkillHudButton> {
public:
    SkillHudButtonProvider(std::string resourcePath, int layer)
        : HudWidgetProvider<SkillHudButton>(std::move(resourcePath), layer) {}
};

} // namespace PlayerView
