#pragma once
#include <string_view>

#include "engine/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/menus/Menu.h"

// The death menus, as small stand-ins until the home and information screens bring the real
// ones: a title, a revive button and a give-up button. The transition system opens them by
// template name after the hero's death; they are the only way on from there.
namespace AppPlayerView {

class DungeonDeadMenuStandIn : public Menu {
public:
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Button> ReviveButton;
    engine::Ref<engine::Button> GiveUpButton;
    // A request is on its way; the buttons take no second press meanwhile.
    bool Sending() const { return m_sending; }

protected:
    void OnAwake() override;
    engine::Routine OnPreShowRoutine(std::any parameter) override;
    virtual void Choose(bool revive) = 0;
    // The buttons work again: shown anew, or the request failed (its dialog has shown).
    void Answered();

private:
    void Press(bool first);
    bool m_sending = false;
};

// Normal dungeons: "Dungeon/Death" with the use-item choice, then the revival with half the
// hero's HP, or the floor again.
class NormalDungeonDeadMenu final : public DungeonDeadMenuStandIn {
public:
    static constexpr std::string_view TemplateName() { return "NormalDungeonDeadMenu"; }

protected:
    void Choose(bool revive) override;
};

// Penalty dungeons: "Dungeon/BackHome" as a death, with the use-ticket choice, then home.
class NightmareDungeonDeadMenu final : public DungeonDeadMenuStandIn {
public:
    static constexpr std::string_view TemplateName() { return "NightmareDungeonDeadMenu"; }

protected:
    void Choose(bool useTicket) override;
};

namespace DungeonDeadMenus {
// Registers both menus' templates and names in the HUD's screen directory, leaving alone a
// name whose real screen is registered already.
void RegisterAll();
} // namespace DungeonDeadMenus

} // namespace AppPlayerView
