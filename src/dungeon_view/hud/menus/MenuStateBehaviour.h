#pragma once
#include <functional>

#include "dungeon_view/hud/menus/MenuState.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace PlayerView {

// Attached to a panel's animator states by the controller data ("MenuStateBehaviour.Show",
// ".Main", ".Hide"): reports the state it stands for when the animator enters and leaves it.
class MenuStateBehaviour : public engine::StateMachineBehaviour {
public:
    explicit MenuStateBehaviour(MenuState state) : menuState(state) {}

    MenuState menuState;
    std::function<void(MenuState)> OnStateEnterAction;
    std::function<void(MenuState)> OnStateExitAction;

    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        if (OnStateEnterAction) OnStateEnterAction(menuState);
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        if (OnStateExitAction) OnStateExitAction(menuState);
    }

    // Registers the three type names (idempotent).
    static void RegisterTypes();
};

} // namespace PlayerView
