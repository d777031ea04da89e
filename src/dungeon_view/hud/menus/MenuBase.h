#pragma once
#include <functional>
#include <map>
#include <string>

#include "dungeon_view/hud/menus/MenuState.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/ui/core/CanvasGroup.h"

namespace PlayerView {

// The HUD's animated panels (the HUD root, its two menus, the dead picture, the floor
// transition overlay): they play "Base Layer.Show", ".Main" and ".Hide" and report each state
// they enter and leave.
class MenuBase : public engine::Component {
public:
    static constexpr const char* LayerName = "Base Layer";
    static const std::string& ShowAnimationName();
    static const std::string& HideAnimationName();
    static const std::string& MainAnimationName();
    static const std::map<MenuState, std::string>& AnimationNameMap();
    // The controller every HUD panel uses unless its template gives another.
    static constexpr const char* DefaultController = "Animations/Hud/MenuPanel";

    // Kept until replaced; called on every later enter or exit.
    std::function<void(MenuState)> OnStateEnterAction;
    std::function<void(MenuState)> OnStateExitAction;
    // Set in the template: the group that shows what the state stands for (none: nothing is
    // faded).
    engine::Ref<engine::CanvasGroup> PanelGroup;

    MenuState State() const { return m_state; }
    engine::Animator* AnimatorOf() const { return m_animator.Get(); }

    virtual void Initialize();
    void ChangeState(MenuState state);
    void Switch();
    void PlayAnimation(const std::string& stateName, bool exitFlag);

protected:
    void Awake() override;
    virtual void OnSetup() {}

private:
    // The panel's canvas group, when it has one, shows what the state stands for.
    void ShowPanel(bool shown);

    engine::Ref<engine::Animator> m_animator;
    MenuState m_state = MenuState::HIDE;
};

} // namespace PlayerView
