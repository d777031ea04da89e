/*
 * Runs the build and teardown steps of a dungeon run, looking up the systems it needs through the
 * binders on each call and keeping no state of its own. Steps that change the run go to the
 * command processor as commands: starting and ending gameplay wait for their command, while the
 * skill assignments only send theirs. Skill events travel the other way, from the event bus to the
 * given context, between the subscribe and the unsubscribe call. A step that finds its system
 * missing does nothing.
 */
#include "app/run/DungeonRunSteps.h"

#include <memory>

#include "app/context/Binder.h"
#include "app/context/DungeonContext.h"
#include "engine/Log.h"
#include "gamedata/UserData.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/IParameter.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"
#include "gameplay/systems/IPlayer.h"
#include "gameplay/systems/ITimeSystem.h"
#include "gameplay/commands/skills/CmdAssignActiveSkill.h"
#include "gameplay/commands/run/CmdEndGameplay.h"
#include "gameplay/commands/run/CmdInitializeGameState.h"
#include "gameplay/commands/skills/CmdResetAssignedSkill.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/characters/Player.h"
#include "simulation/characters/PlayerLoader.h"
#include "ui/IAdsSystem.h"

namespace App {

namespace {
// Only the addresses of these two count: together with the context's address they key a
// subscription. Both hold 0, but separate objects have different addresses, so the unlock key and
// the reset key stay distinct.
const char kUnlock = 0, kReset = 0;

// Looked up anew on each call, so a caller gets the character that is active now. Null when there
// is no game state or no player yet.
GameLogic::ICharacterInstance* Hero() {
    GameLogic::GameState* state = GameLogic::Binder::GameState();
    return state && state->Player ? state->Player->ActiveCharacter() : nullptr;
}

// Null without an ads system, which turns both ad-drop steps into no-ops.
AppPlayerView::IDungeonAdsController* AdsController() {
    AppPlayerView::IAdsSystem* ads = Binder::AdsSystem();
    return ads ? ads->DungeonAdsController() : nullptr;
}
} // namespace

void DungeonRunSteps::EnableAdsDrop() {
    if (AppPlayerView::IDungeonAdsController* controller = AdsController()) controller->EnableAdsDrop();
}

void DungeonRunSteps::DisableAdsDrop() {
    if (AppPlayerView::IDungeonAdsController* controller = AdsController()) controller->DisableAdsDrop();
}

// Needs the user's challenge row, since the dungeon to start is taken from it. The early exits end
// the routine normally, so a waiting caller continues and learns nothing from the routine itself.
engine::Routine DungeonRunSteps::InitializeGameState() {
    std::shared_ptr<GameLogic::Player> player = GameLogic::PlayerLoader::LoadExistingOrCreateNew();
    const GameLogic::IDungeonInterruptSystem* store = GameLogic::Binder::DungeonInterruptSystem();
    // Set before the command is made, so the command receives a player that already carries the
    // flag. Without an interrupt system the flag is false.
    player->SetIsInterruptData(store && store->IsInterruptDataGameStart());
    const GameLogic::UserData* user = GameLogic::Binder::UserData();
    const auto challenge = user && user->UserChallengeDungeons ? user->UserChallengeDungeons->GetData() : nullptr;
    if (!challenge) {
        engine::Log::Error("DungeonRunSteps: the user has no challenge row; the run cannot start");
        co_return;
    }
    GameLogic::ICommandProcessor* processor = GameLogic::Binder::CommandProcessor();
    if (!processor) co_return;
    // Made outside the co_await: GCC 12 destroys a temporary held across a suspension twice.
    const engine::RoutineHandle initialize =
        processor->execute(std::make_shared<GameLogic::CmdInitializeGameState>(player, challenge->DungeonId), 0);
    co_await initialize;
}

void DungeonRunSteps::ClearTimePauseSources() {
    if (GameLogic::ITimeSystem* time = GameLogic::Binder::TimeSystem()) time->Clear();
}

engine::Routine DungeonRunSteps::EndGameplay() {
    GameLogic::GameState* state = GameLogic::Binder::GameState();
    GameLogic::ICommandProcessor* processor = GameLogic::Binder::CommandProcessor();
    // With no dungeon active there is nothing to end, and the routine completes at once.
    if (!state || !state->ActiveDungeon || !processor) co_return;
    // A named handle for the same reason as in InitializeGameState.
    const engine::RoutineHandle end =
        processor->execute(std::make_shared<GameLogic::CmdEndGameplay>(state->ActiveDungeon, true), 0);
    co_await end;
}

// The handlers hold a plain pointer, which does not keep the context alive: UnsubscribeSkillEvents
// must run before the context is destroyed.
void DungeonRunSteps::SubscribeSkillEvents(DungeonContext& context) {
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    if (!bus) return;
    DungeonContext* target = &context;
    bus->SubscribeUnlockActiveSkill(GameLogic::Events::UnlockActiveSkill::Keyed(
        target, &kUnlock, [target](int unitId, int skillId) { target->OnUnlockActiveSkill(unitId, skillId); }));
    bus->SubscribeResetActiveSkillAll(GameLogic::Events::ResetActiveSkillAll::Keyed(
        target, &kReset, [target](int unitId) { target->OnResetActiveSkillAll(unitId); }));
}

void DungeonRunSteps::UnsubscribeSkillEvents(DungeonContext& context) {
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    if (!bus) return;
    // The same context and key addresses as in the subscription name the entry to remove, so no
    // handler is passed.
    bus->UnsubscribeUnlockActiveSkill(GameLogic::Events::UnlockActiveSkill::Keyed(&context, &kUnlock, nullptr));
    bus->UnsubscribeResetActiveSkillAll(GameLogic::Events::ResetActiveSkillAll::Keyed(&context, &kReset, nullptr));
}

// An empty result means that there is no hero to ask, which keeps it apart from any id value, 0
// included.
std::optional<int> DungeonRunSteps::PrimaryHeroUnitId() const {
    GameLogic::ICharacterInstance* hero = Hero();
    GameLogic::Character* character = hero ? hero->Character() : nullptr;
    if (!character || !character->Parameter) return std::nullopt;
    return character->Parameter->GetId();
}

// The handle from the processor is dropped, so this returns without waiting for the command.
// Without a hero or a processor the request is dropped silently.
void DungeonRunSteps::AssignActiveSkill(int activeSkillId) {
    GameLogic::ICharacterInstance* hero = Hero();
    if (GameLogic::ICommandProcessor* processor = GameLogic::Binder::CommandProcessor(); processor && hero)
        processor->execute(std::make_shared<GameLogic::CmdAssignActiveSkill>(hero, activeSkillId), 0);
}

void DungeonRunSteps::ResetAssignedSkill() {
    GameLogic::ICharacterInstance* hero = Hero();
    if (GameLogic::ICommandProcessor* processor = GameLogic::Binder::CommandProcessor(); processor && hero)
        processor->execute(std::make_shared<GameLogic::CmdResetAssignedSkill>(hero), 0);
}

} // namespace App
