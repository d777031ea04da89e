/*
 * Spends one medicine item on the hero and runs the cooldown that follows. A request passes the
 * checks in ActivateRecovery, goes out as a command and then starts the timer. FixedUpdate counts
 * the timer down, and both its expiry and a gameplay start finish in EndCooldownTimer, which tells
 * the event bus.
 */
#include "simulation/characters/RecoveryMedicineSystem.h"

#include <memory>

#include "engine/Time.h"
#include "gamedata/UserData.h"
#include "gamedata/user/items/ConsumableItemUtility.h"
#include "gamedata/user/items/UserItem.h"
#include "gameplay/Binder.h"
#include "gameplay/CurrentRun.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IPlayer.h"
#include "gameplay/commands/rewards/CmdUseItems.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

namespace {

constexpr int RECOVERY_MEDICINE_ITEM_ID = static_cast<int>(ConsumableItemUtility::ItemId::RecoveryMedicine);

// Gives 0 without user data or an item table, so ActivateRecovery then refuses.
int32_t MedicinesHeld() {
    const UserData* user = Binder::UserData();
    const UserItem* items = user ? user->UserItems : nullptr;
    return items ? items->GetAmount(RECOVERY_MEDICINE_ITEM_ID) : 0;
}

} // namespace

RecoveryMedicineSystem::RecoveryMedicineSystem() = default;
RecoveryMedicineSystem::~RecoveryMedicineSystem() = default;

void RecoveryMedicineSystem::ActivateRecovery() {
    GameState* state = Binder::GameState();
    ICharacterInstance* hero = state && state->Player ? state->Player->ActiveCharacter() : nullptr;
    if (!hero) return;
    // Nothing is spent at full health: 100 of 100 HP is refused, 99 of 100 goes on. The cooldown
    // is not asked here, so a call during one drinks again and restarts it.
    if (MedicinesHeld() <= 0 || hero->IsDead() || !(hero->CurrentHp() < hero->CurrentHpMax())) return;
    auto use = std::make_shared<CmdUseItems>(hero, RECOVERY_MEDICINE_ITEM_ID, 1);
    if (ICommandProcessor* processor = Binder::CommandProcessor())
        processor->execute(use, 0);
    else
        CmdUseItems::ExecuteStatic(hero, RECOVERY_MEDICINE_ITEM_ID, 1);
    // Set before the event, so that handlers reading the remaining time see the new cooldown.
    m_cooldownTimer.set(m_coolTime);
    if (IEventBus* bus = Binder::EventBus()) bus->RecoveryMedicineStarted();
}

void RecoveryMedicineSystem::EndCooldownTimer() {
    m_cooldownTimer.end();
    if (IEventBus* bus = Binder::EventBus()) bus->RecoveryMedicineCooldownEnded();
}

void RecoveryMedicineSystem::OnGameplayStarted(IActiveDungeon*) { EndCooldownTimer(); }

void RecoveryMedicineSystem::FixedUpdate() {
    if (!CurrentRun::InAction()) return;
    // Scaled by game speed: a 0.02 s step at time scale 2 counts as 0.04 s.
    if (m_cooldownTimer.tick(engine::Time::fixedDeltaTime() * engine::Time::timeScale())) EndCooldownTimer();
}

void RecoveryMedicineSystem::OnEnable() {
    if (IEventBus* bus = Binder::EventBus())
        bus->SubscribeGameplayStarted(Events::GameplayStarted::Bind<&RecoveryMedicineSystem::OnGameplayStarted>(this));
}

void RecoveryMedicineSystem::OnDisable() {
    if (IEventBus* bus = Binder::EventBus())
        bus->UnsubscribeGameplayStarted(
            Events::GameplayStarted::Bind<&RecoveryMedicineSystem::OnGameplayStarted>(this));
}

} // namespace GameLogic
