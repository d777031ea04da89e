#pragma once

namespace PlayerView {

// Registers the HUD's templates: the HUD itself, its transition overlay and its pooled
// widgets (idempotent). The layout is in the HUD's units, 2208 high.
class HudTemplates {
public:
    static constexpr const char* DungeonHud = "Templates/Hud/DungeonHud";
    static constexpr const char* TransitionCanvas = "Templates/Hud/TransitionCanvas";
    static constexpr const char* SkillHudButton = "Templates/Hud/SkillHudButton";
    static constexpr const char* BuffHudTimer = "Templates/Menu/BuffHudTimer";
    static constexpr const char* CombatTextIngame = "Templates/Dungeon/CombatTextIngame";
    static constexpr const char* HpIndicator = "Templates/Hud/HpIndicator";
    static constexpr const char* ResourceGainImage = "Templates/Menu/ResourceGainImage";
    static void Register();
};

} // namespace PlayerView
