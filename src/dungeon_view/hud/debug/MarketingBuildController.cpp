/*
 * Turns keys into camera offsets, self-damage and menu toggles. Awake puts the controller in the
 * view's locator, and Update adds up the zoom and rotation that are read through the interface
 * getters.
 */
#include "dungeon_view/hud/debug/MarketingBuildController.h"

#include "dungeon_view/Binder.h"
#include "dungeon_view/hud/screens/HudScreenDirectory.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/commands/combat/CmdDealDamageToCharacter.h"
#include "gameplay/systems/IPlayer.h"
#include "ui/Binder.h"
#include "ui/IMenuSystem.h"

namespace PlayerView {

namespace {
using engine::Input;
using engine::KeyCode;

// Closes the screen when it is the one in front, else opens it.
void Toggle(const char* name, std::any parameter) {
    if (HudScreenDirectory::IsActive(name)) {
        if (auto* menus = AppPlayerView::Binder::MenuSystem()) menus->ReturnToPreviousMenu();
        return;
    }
    HudScreenDirectory::Open(name, std::move(parameter));
}
} // namespace

// Does nothing until there is a game state with a player and an active character.
void MarketingBuildController::DamageToPlayer() {
    GameLogic::GameState* state = GameLogic::Binder::GameState();
    GameLogic::ICharacterInstance* hero = state && state->Player ? state->Player->ActiveCharacter() : nullptr;
    if (hero)
        GameLogic::CmdDealDamageToCharacter::ExecuteStatic(hero, hero, 100, GameLogic::DamageType::Melee, nullptr);
}

void MarketingBuildController::Awake() { Binder::SetMarketingBuildController(this); }

void MarketingBuildController::Update() {
    // Unscaled time keeps the camera speed the same when game time is slowed or stopped.
    const float dt = engine::Time::unscaledDeltaTime();
    // Shift returns before the menu keys, because W serves both sets. One camera key counts per
    // frame, W first; holding it for half a second adds 6 to the zoom.
    if (Input::GetKey(KeyCode::LeftShift)) {
        if (Input::GetKey(KeyCode::W))
            m_cameraZooming += 12 * dt;
        else if (Input::GetKey(KeyCode::S))
            m_cameraZooming -= 12 * dt;
        else if (Input::GetKey(KeyCode::A))
            m_cameraRotation -= 40 * dt;
        else if (Input::GetKey(KeyCode::D))
            m_cameraRotation += 40 * dt;
        if (Input::GetKey(KeyCode::Q)) DamageToPlayer();
        return;
    }
    if (Input::GetKeyDown(KeyCode::W))
        Toggle("ItemMenu", {});
    else if (Input::GetKeyDown(KeyCode::E))
        Toggle("ReinforcementTop", true);
}

} // namespace PlayerView
