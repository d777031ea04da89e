/*
 * Declares the state machine that moves the HUD between its main, tools, others and hidden states.
 * AddState creates a state, hands it the enum value it stands for and the machine, and stores it
 * in a map that owns it. A state reaches back through m_fsm, a plain pointer, so it must not be
 * used after its machine is gone.
 */
#pragma once
#include <map>
#include <memory>

#include "dungeon_view/hud/menus/MenuState.h"
#include "engine/Ref.h"
#include "foundation/state_and_time/FiniteStateMachine.h"

namespace PlayerView {

class DungeonHud;
class DungeonHudAnimator;
class DungeonHudFsm;
class FooterMenu;

// A state of the HUD's machine; its actions call the virtual hooks.
class FsmState : public FiniteStateMachine::State {
public:
    // A state starts without an identity because AddState builds it with no arguments; Initialize
    // follows at once with the enum value and the machine.
    FsmState() : State("UNSPECIFIED", -1) {}
    FsmState* Initialize(DungeonHudState state, DungeonHudFsm* fsm);
    virtual void OnEnter() {}
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnExit() {}

protected:
    DungeonHudFsm* m_fsm = nullptr;
};

class MainState final : public FsmState {
public:
    void OnEnter() override;
    void OnExit() override;
};

class ToolsState final : public FsmState {
public:
    void OnEnter() override;
    void OnExit() override;
    void OpenInventoryMenu();

private:
    engine::Ref<FooterMenu> m_footerMenu;
};

class OthersState final : public FsmState {
public:
    void OnEnter() override;
    void OnExit() override;
};

class HideState final : public FsmState {
public:
    void OnEnter() override;
    void OnExit() override;
};

// The HUD's machine: MAIN, TOOLS, OTHERS and HIDE. Every change also plays the HUD root's
// show or hide.
class DungeonHudFsm : public FiniteStateMachine {
public:
    using FsmStates = std::map<DungeonHudState, std::unique_ptr<FsmState>>;

    explicit DungeonHudFsm(DungeonHud* owner);
    void setupFsmState();
    // T must derive from FsmState and be default-constructible. Adding a second state under the
    // same enum value replaces and destroys the first.
    template <class T> void AddState(DungeonHudState state) {
        auto s = std::make_unique<T>();
        s->Initialize(state, this);
        m_states[state] = std::move(s);
    }
    void changeState(DungeonHudState state);
    bool isInState(DungeonHudState state) const;
    DungeonHud* GetOwner() const;
    DungeonHudState Current() const;

private:
    FsmStates m_states;
    engine::Ref<DungeonHudAnimator> m_animater;
    engine::Ref<DungeonHud> m_hud;
};

} // namespace PlayerView
