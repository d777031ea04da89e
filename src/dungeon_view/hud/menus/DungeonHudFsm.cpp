/*
 * Switches the HUD between its main, tools, others and hidden states. changeState tells the
 * animator to show or hide, then passes the state object to the base machine, whose enter and exit
 * hooks switch raycasters, menus and button listeners. The states reach the HUD through their
 * machine's GetOwner and skip their work when it is gone.
 */
#include "dungeon_view/hud/menus/DungeonHudFsm.h"

#include "dungeon_view/hud/DungeonHud.h"
#include "dungeon_view/hud/menus/FooterMenu.h"
#include "dungeon_view/hud/menus/HudPanels.h"
#include "dungeon_view/hud/menus/OthersMenu.h"
#include "dungeon_view/hud/menus/Overlay.h"
#include "dungeon_view/hud/screens/HudScreenDirectory.h"
#include "engine/GameObject.h"
#include "ui/input/ButtonUtility.h"

namespace PlayerView {

namespace {
void SetRaycaster(engine::GraphicRaycaster* raycaster, bool on) {
    if (raycaster) raycaster->SetEnabled(on);
}
// Every raycaster on the active objects under the HUD, its own included.
void SetAllRaycasters(DungeonHud* hud, bool on) {
    if (!hud) return;
    for (engine::GraphicRaycaster* raycaster : hud->gameObject()->GetComponentsInChildren<engine::GraphicRaycaster>())
        raycaster->SetEnabled(on);
}
engine::GraphicRaycaster* OverlayRaycaster(DungeonHud* hud) {
    return hud && hud->_overlay ? hud->_overlay->GraphicRaycaster() : nullptr;
}
} // namespace

// The assignment replaces the whole base part, so the hooks must be set after it. The ID is the
// enum's value, which changeState compares and Current casts back. The hooks capture this, so the
// state must not move afterwards.
FsmState* FsmState::Initialize(DungeonHudState state, DungeonHudFsm* fsm) {
    *static_cast<FiniteStateMachine::State*>(this) = FiniteStateMachine::State(NameOf(state), static_cast<int>(state));
    m_fsm = fsm;
    SetEnterMethod([this] { OnEnter(); });
    SetUpdateMethod([this](float dt) { OnUpdate(dt); });
    SetExitMethod([this] { OnExit(); });
    return this;
}

// The HUD's raycaster and the overlay's trade places: entering gives pointer input to the HUD, and
// leaving gives it to the overlay.
void MainState::OnEnter() {
    DungeonHud* hud = m_fsm->GetOwner();
    SetRaycaster(hud ? hud->GraphicRaycaster() : nullptr, true);
    SetRaycaster(OverlayRaycaster(hud), false);
}
void MainState::OnExit() {
    DungeonHud* hud = m_fsm->GetOwner();
    SetRaycaster(hud ? hud->GraphicRaycaster() : nullptr, false);
    SetRaycaster(OverlayRaycaster(hud), true);
}

void ToolsState::OnEnter() {
    DungeonHud* hud = m_fsm->GetOwner();
    // Remembered so that OnExit undoes its work on the same menu that was shown here.
    m_footerMenu = hud ? hud->_footerMenu : nullptr;
    FooterMenu* menu = m_footerMenu.Get();
    if (!menu) return;
    menu->ChangeState(MenuState::SHOW);
    using AppPlayerView::ButtonUtility;
    ButtonUtility::ApplyPositiveButton(
        menu->BagButton.Get(), [] { HudScreenDirectory::Open("ItemMenu"); }, menu);
    ButtonUtility::ApplyPositiveButton(
        menu->ReinforcementButton.Get(), [] { HudScreenDirectory::Open("ReinforcementTop", true); }, menu);
    ButtonUtility::ApplyPositiveButton(
        menu->EquipmentButton.Get(), [] { HudScreenDirectory::Open("DungeonEquipmentChangeMenu"); }, menu);
}
void ToolsState::OnExit() {
    FooterMenu* menu = m_footerMenu.Get();
    if (!menu) return;
    // OnEnter wires the buttons again on each visit, so their listeners are cleared here.
    // Listeners added to these buttons elsewhere go with them.
    for (auto* button : {menu->BagButton.Get(), menu->ReinforcementButton.Get(), menu->EquipmentButton.Get()})
        if (button) button->onClick().RemoveAllListeners();
    menu->ChangeState(MenuState::HIDE);
}
void ToolsState::OpenInventoryMenu() { HudScreenDirectory::Open("ItemMenu"); }

// Leaves the raycasters alone, so they stay as the previous state's exit set them: coming from
// MAIN, the overlay's is on and the HUD's own is off.
void OthersState::OnEnter() {
    DungeonHud* hud = m_fsm->GetOwner();
    if (hud && hud->_othersMenu) hud->_othersMenu->ChangeState(MenuState::SHOW);
}
void OthersState::OnExit() {
    DungeonHud* hud = m_fsm->GetOwner();
    if (hud && hud->_othersMenu) hud->_othersMenu->ChangeState(MenuState::HIDE);
}

void HideState::OnEnter() {
    DungeonHud* hud = m_fsm->GetOwner();
    // Set by itself because the search below covers active objects only.
    SetRaycaster(hud ? hud->GraphicRaycaster() : nullptr, false);
    SetAllRaycasters(hud, false);
}
// Also turns on the overlay's raycaster if it is active under the HUD. When MAIN follows, its
// OnEnter turns that one off again, so this exit has to run before that enter.
void HideState::OnExit() {
    DungeonHud* hud = m_fsm->GetOwner();
    SetRaycaster(hud ? hud->GraphicRaycaster() : nullptr, true);
    SetAllRaycasters(hud, true);
}

DungeonHudFsm::DungeonHudFsm(DungeonHud* owner) : FiniteStateMachine(owner), m_hud(owner) {
    m_animater = owner ? owner->gameObject()->GetComponent<DungeonHudAnimator>() : nullptr;
    // The states must be registered before the first change, since changeState looks them up in
    // the map.
    setupFsmState();
    changeState(DungeonHudState::HIDE);
}

void DungeonHudFsm::setupFsmState() {
    m_states = FsmStates();
    AddState<MainState>(DungeonHudState::MAIN);
    AddState<ToolsState>(DungeonHudState::TOOLS);
    AddState<OthersState>(DungeonHudState::OTHERS);
    AddState<HideState>(DungeonHudState::HIDE);
}

void DungeonHudFsm::changeState(DungeonHudState state) {
    // Asking for the current state does nothing, so neither the animation nor the hooks start
    // over.
    if (CurrentState() && CurrentState()->ID() == static_cast<int>(state)) return;
    // The animator knows only shown and hidden, so going from MAIN to TOOLS sends SHOW again.
    if (DungeonHudAnimator* animator = m_animater.Get())
        animator->ChangeState(state == DungeonHudState::HIDE ? MenuState::HIDE : MenuState::SHOW);
    auto it = m_states.find(state);
    if (it != m_states.end()) FiniteStateMachine::changeState(it->second.get(), 0);
}

bool DungeonHudFsm::isInState(DungeonHudState state) const {
    return CurrentState() && CurrentState()->ID() == static_cast<int>(state);
}

DungeonHud* DungeonHudFsm::GetOwner() const { return m_hud.Get(); }

// With no current state the answer is HIDE, the same state the constructor asks for.
DungeonHudState DungeonHudFsm::Current() const {
    return CurrentState() ? static_cast<DungeonHudState>(CurrentState()->ID()) : DungeonHudState::HIDE;
}

} // namespace PlayerView
