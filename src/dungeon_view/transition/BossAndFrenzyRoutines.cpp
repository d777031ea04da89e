// The routines of the boss entrance and fight, super frenzy and rare enemies. A routine that
// leaves ACTION for a moment goes through WAITING, for which nothing is queued.
#include <memory>

#include "dungeon_view/ViewLookup.h"
#include "dungeon_view/camera/RoomCamera.h"
#include "dungeon_view/hud/DungeonHud.h"
#include "dungeon_view/transition/TransitionSystem.h"
#include "engine/Transform.h"
#include "foundation/tweens_and_curves/Easing.h"
#include "gamedata/master/dungeon/Boss.h"
#include "gameplay/Binder.h"
#include "gameplay/commands/characters/CmdGainHp.h"
#include "gameplay/commands/characters/CmdSetCharacterVelocityAndFacing.h"
#include "gameplay/commands/run/CmdEndRareEnemyTrain.h"
#include "gameplay/records/DungeonDropType.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/ILotterySystem.h"
#include "gameplay/systems/IRoom.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/room/DungeonMood.h"

namespace PlayerView {

using GameLogic::GameplayState;

namespace {
constexpr float MOOD_SECONDS = 1.0f;
constexpr float CHEST_FLIGHT_SECONDS = 0.6f;
} // namespace

// Plays the boss entrance: lights down, banner, heal, then the fight. After the dimming come waits
// of 0.5, 0.1 and 2.0, so the fight state is asked for about 2.6 real seconds later. Entering
// BOSS_FIGHT makes OnGameplayStateChanged queue bossFightRoutine, which can start once this
// routine has freed the slot.
engine::Routine TransitionSystem::bossStartRoutine() {
    if (RoomCamera* camera = Camera()) {
        engine::Routine dim = camera->dimLightsRoutine(true, 1.0f);
        co_await dim;
    }
    co_await engine::WaitRealSeconds{0.5};
    if (GameLogic::ActiveDungeon* dungeon = Dungeon()) {
        const std::shared_ptr<GameLogic::BossDefs::Data> boss = dungeon->GetBossData();
        ShowBanner(dungeon->IsEliteBossFloor() ? "エリートボス" : "ボス", boss ? boss->Name : std::string());
    }
    co_await engine::WaitRealSeconds{0.1};
    EndCooldownsAndHealHero();
    co_await engine::WaitRealSeconds{2.0};
    ChangeState(GameplayState::BOSS_FIGHT);
    FreeSlot();
}

// Holds the run in BOSS_FIGHT until the active room has a character in it, then hands over to
// ACTION. A missing dungeon or room ends the wait too, so the routine cannot hang on it.
engine::Routine TransitionSystem::bossFightRoutine() {
    const engine::WaitWhile roomEmpty{[] {
        GameLogic::ActiveDungeon* dungeon = Dungeon();
        GameLogic::IRoom* room = dungeon ? dungeon->ActiveRoom() : nullptr;
        return room && room->ActiveCharacters().empty();
    }};
    co_await roomEmpty;
    co_await engine::WaitRealSeconds{0.1};
    ChangeState(GameplayState::ACTION);
    FreeSlot();
}

// Clears the field, announces the frenzy, changes the mood and returns to ACTION. The state
// changes are awaited here, so the characters are killed only after the change to WAITING has been
// carried out.
engine::Routine TransitionSystem::superFrenzyStartRoutine() {
    {
        const engine::RoutineHandle command = ChangeState(GameplayState::WAITING);
        co_await command;
    }
    KillAllNonPersistentCharacters(false);
    ShowBanner("ビーストモード", "ザコを蹴散らして進め！");
    co_await engine::WaitRealSeconds{0.1};
    EndCooldownsAndHealHero();
    if (RoomCamera* camera = Camera()) {
        const GameLogic::DungeonMood frenzy = GameLogic::DungeonMood::Load("DungeonMoods/MoodFrenzy");
        const engine::RoutineHandle mood = camera->transitionToMood(frenzy, MOOD_SECONDS);
        co_await mood;
    }
    co_await engine::WaitRealSeconds{2.0};
    if (DungeonHud* hud = Hud()) hud->ShowSuperFrenzyUI(true);
    {
        const engine::RoutineHandle command = ChangeState(GameplayState::ACTION);
        co_await command;
    }
    FreeSlot();
    // The follow-up is queued after the slot is free, and only if the hero's target has a body.
    // The position is read now and passed by value, so the move no longer depends on that target
    // being alive.
    GameLogic::ICharacterInstance* hero = Hero();
    GameLogic::ICharacterInstance* target = hero ? hero->TargetCharacter() : nullptr;
    if (engine::Transform* body = ViewLookup::BodyTm(target))
        enqueueCriticalTransition(superFrenzyFloorTransitionRoutine(body->position()));
}

// Mirrors the start: the mood goes back to the dungeon's own and the frenzy UI goes off before
// ACTION returns.
engine::Routine TransitionSystem::superFrenzyEndRoutine() {
    {
        const engine::RoutineHandle command = ChangeState(GameplayState::WAITING);
        co_await command;
    }
    KillAllNonPersistentCharacters(false);
    RoomCamera* camera = Camera();
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    if (camera && dungeon) {
        const GameLogic::DungeonMood own = dungeon->Mood();
        const engine::RoutineHandle mood = camera->transitionToMood(own, MOOD_SECONDS);
        co_await mood;
    }
    if (DungeonHud* hud = Hud()) hud->ShowSuperFrenzyUI(false);
    {
        const engine::RoutineHandle command = ChangeState(GameplayState::ACTION);
        co_await command;
    }
    FreeSlot();
}

// Moves the hero to an empty spot near the given point, in the middle of a spin. Control is taken
// from the hero first and given back last; a path that left between the two would leave the hero
// externally controlled.
engine::Routine TransitionSystem::superFrenzyFloorTransitionRoutine(engine::Vector3 targetWorldPt) {
    GameLogic::ICharacterInstance* hero = Hero();
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    GameLogic::IRoom* room = dungeon ? dungeon->ActiveRoom() : nullptr;
    if (!hero || !room || !ViewLookup::BodyTm(hero)) {
        FreeSlot();
        co_return;
    }
    hero->SetExternallyControlled(true);
    GameLogic::CmdSetCharacterVelocityAndFacing::ExecuteStatic(hero, engine::Vector3::Zero(), hero->Facing());
    // The spot is fixed before the spin, so the jump goes to what was empty at this moment.
    const engine::Vector3 landing =
        room->calculateNearestEmptySpot(targetWorldPt, engine::Vector3::Zero(), 1.0f, 1.0f, 6.0f);
    {
        engine::Routine spinOut = hero->spinAroundRoutine(1, 0.2f, Easing::Function::IN_CUBIC);
        co_await spinOut;
    }
    co_await engine::NextFixedStep{};
    if (engine::Transform* body = ViewLookup::BodyTm(hero)) body->SetPosition(landing);
    GameLogic::CmdGainHp::ExecuteStatic(hero, hero->CurrentHpMax(), true);
    co_await engine::NextFixedStep{};
    {
        engine::Routine spinIn = hero->spinAroundRoutine(1, 0.2f, Easing::Function::OUT_CUBIC);
        co_await spinIn;
    }
    hero->SetExternallyControlled(false);
    FreeSlot();
}

// Announces a rare enemy. The name is a by-value parameter, so it lives in the coroutine's own
// frame across the waits.
engine::Routine TransitionSystem::RareEnemySpottedRoutine(std::string name) {
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    // Only ACTION is suspended and restored. An enemy spotted in BOSS_FIGHT, for example, leaves
    // that state alone, so no fight routine is queued a second time.
    const bool wasAction = dungeon && dungeon->CurrentGameplayState() == GameplayState::ACTION;
    if (wasAction) ChangeState(GameplayState::WAITING);
    co_await engine::WaitRealSeconds{0.5};
    ShowBanner("レア敵", name);
    co_await engine::WaitRealSeconds{0.1};
    EndCooldownsAndHealHero();
    co_await engine::WaitRealSeconds{2.0};
    if (wasAction) ChangeState(GameplayState::ACTION);
    FreeSlot();
}

// Ends the rare enemy's appearance; a kill earns rewards and a chest flight, an escape neither.
// Nothing is awaited, so all of it runs in one step, and the closing co_return is what makes the
// function a coroutine.
engine::Routine TransitionSystem::RareEnemyOverRoutine(engine::Vector3 positionAtTimeOfDeath, bool escaped) {
    if (GameLogic::ActiveDungeon* dungeon = Dungeon()) {
        if (dungeon->RareEnemyTrain().IsEnded()) GameLogic::CmdEndRareEnemyTrain::ExecuteStatic(dungeon);
        const bool wasAction = dungeon->CurrentGameplayState() == GameplayState::ACTION;
        if (wasAction) ChangeState(GameplayState::WAITING);
        if (!escaped) {
            if (GameLogic::ILotterySystem* lottery = GameLogic::Binder::LotterySystem())
                lottery->AwardBossRewards(dungeon, dungeon->RareEnemyGroupData().get(),
                                          GameLogic::DungeonDropType::NormalReward);
            if (DungeonHud* hud = Hud()) hud->FlyToHudChest(positionAtTimeOfDeath, CHEST_FLIGHT_SECONDS);
        }
        if (wasAction) ChangeState(GameplayState::ACTION);
    }
    FreeSlot();
    co_return;
}

} // namespace PlayerView
