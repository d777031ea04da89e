#pragma once
#include <string_view>

#include "dungeon_view/hud/screens/PlaceholderScreen.h"

// The screens of the equipment, commerce and home layers that HUD buttons open, as placeholders
// until those layers bring the real ones (README.md lists which replaces each). Each is its own
// class, so the menu stack caches and opens it as it will the real screen.
namespace PlayerView::HudPlaceholders {

#define HUD_PLACEHOLDER_SCREEN(Name) \
    class Name final : public PlaceholderScreen { \
    public: \
        static constexpr std::string_view TemplateName() { return #Name; } \
    };

HUD_PLACEHOLDER_SCREEN(ItemMenu)
HUD_PLACEHOLDER_SCREEN(ReinforcementTop)
HUD_PLACEHOLDER_SCREEN(DungeonEquipmentChangeMenu)
HUD_PLACEHOLDER_SCREEN(PresentBoxMenu)
HUD_PLACEHOLDER_SCREEN(MissionMenu)
HUD_PLACEHOLDER_SCREEN(GachaMenu)
HUD_PLACEHOLDER_SCREEN(ProfileMenu)
HUD_PLACEHOLDER_SCREEN(TitleHelpMenu)
HUD_PLACEHOLDER_SCREEN(ShopMenu)
HUD_PLACEHOLDER_SCREEN(BackgroundRewardMenu)
HUD_PLACEHOLDER_SCREEN(ReinforcementSkillList)
HUD_PLACEHOLDER_SCREEN(PotionDetailMenu)

#undef HUD_PLACEHOLDER_SCREEN

// The notice page, a web view of the information screens.
class NoticeWebViewMenu final : public PlaceholderScreen {
public:
    static constexpr std::string_view TemplateName() { return "NoticeWebViewMenu"; }
    // Opens the notice page on the menu stack, by name, so that the real screen takes its place.
    static void OpenNotice();
    // Whether today's notice is still to be shown; the home screen that marks it seen comes
    // later, so none is due until then.
    static bool CanShowTodayNotice() { return false; }
    static void OpenTodayNotice() { OpenNotice(); }
};

// Registers every placeholder's template and its name in the HUD's screen directory, leaving
// alone a name whose real screen is registered already.
void RegisterAll();

} // namespace PlayerView::HudPlaceholders
