/*
 * Drives an animated HUD panel through its animator and learns the resulting state back from it.
 * ChangeState only plays an animation; m_state and the canvas group follow when the animator
 * enters a state and its MenuStateBehaviour calls the handler that Initialize installed. Outside
 * listeners hear of the change last.
 */
#include "dungeon_view/hud/menus/MenuBase.h"

#include "dungeon_view/hud/menus/MenuStateBehaviour.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/core/CanvasGroup.h"

namespace PlayerView {

const char* NameOf(DungeonHudState state) {
    switch (state) {
    case DungeonHudState::MAIN: return "MAIN";
    case DungeonHudState::TOOLS: return "TOOLS";
    case DungeonHudState::OTHERS: return "OTHERS";
    case DungeonHudState::HIDE: return "HIDE";
    }
    return "UNSPECIFIED";
}

namespace {
std::string Named(const char* state) { return std::string(MenuBase::LayerName) + "." + state; }
} // namespace

const std::string& MenuBase::ShowAnimationName() {
    static const std::string name = Named("Show");
    return name;
}
const std::string& MenuBase::HideAnimationName() {
    static const std::string name = Named("Hide");
    return name;
}
const std::string& MenuBase::MainAnimationName() {
    static const std::string name = Named("Main");
    return name;
}
// Holds an entry for SHOW, HIDE and MAIN; the at() in ChangeState throws for any value cast from
// outside the enum.
const std::map<MenuState, std::string>& MenuBase::AnimationNameMap() {
    static const std::map<MenuState, std::string> map = {
        {MenuState::SHOW, ShowAnimationName()},
        {MenuState::HIDE, HideAnimationName()},
        {MenuState::MAIN, MainAnimationName()},
    };
    return map;
}

void MenuStateBehaviour::RegisterTypes() {
    for (MenuState state : {MenuState::SHOW, MenuState::MAIN, MenuState::HIDE}) {
        const char* suffix = state == MenuState::SHOW ? "Show" : state == MenuState::MAIN ? "Main" : "Hide";
        engine::StateMachineBehaviour::Register(std::string("MenuStateBehaviour.") + suffix,
                                                [state] { return std::make_unique<MenuStateBehaviour>(state); });
    }
}

void MenuBase::Awake() {
    // The animator is fetched first because Initialize returns early without one. OnSetup runs
    // last, so a subclass finds the panel already reset.
    m_animator = gameObject()->GetComponent<engine::Animator>();
    Initialize();
    OnSetup();
}

void MenuBase::Initialize() {
    m_state = MenuState::HIDE;
    engine::Animator* animator = m_animator.Get();
    if (!animator) return;
    // Starting Hide at normalized time 1, its end, makes the panel begin hidden instead of visibly
    // fading out.
    animator->Play(HideAnimationName(), -1, 1.0f);
    ShowPanel(false);
    // The handlers are assigned, not added, so a second Initialize replaces them and a state is
    // not reported twice.
    for (MenuStateBehaviour* behaviour : animator->GetBehaviours<MenuStateBehaviour>()) {
        behaviour->OnStateEnterAction = [this](MenuState state) {
            // Stored before the outside callback runs, so a listener that calls State() or
            // Switch() works from the new state.
            m_state = state;
            ShowPanel(state != MenuState::HIDE);
            if (OnStateEnterAction) OnStateEnterAction(state);
        };
        behaviour->OnStateExitAction = [this](MenuState state) {
            if (OnStateExitAction) OnStateExitAction(state);
        };
    }
}

void MenuBase::ShowPanel(bool shown) {
    if (engine::CanvasGroup* group = PanelGroup.Get()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        // An alpha of 0 alone would leave an invisible panel catching touches, so raycast blocking
        // follows visibility.
        group->SetBlocksRaycasts(shown);
    }
}

void MenuBase::ChangeState(MenuState state) {
    if (engine::Animator* animator = m_animator.Get()) animator->Play(AnimationNameMap().at(state));
}

// Goes by the state last reported by the animator: SHOW and MAIN both lead to HIDE.
void MenuBase::Switch() { ChangeState(m_state == MenuState::HIDE ? MenuState::SHOW : MenuState::HIDE); }

void MenuBase::PlayAnimation(const std::string& stateName, bool) {
    if (engine::Animator* animator = m_animator.Get()) animator->Play(stateName);
}

} // namespace PlayerView
