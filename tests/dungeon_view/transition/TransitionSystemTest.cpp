#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon_hud/HudWorld.h"
#include "dungeon_view/Binder.h"
#include "app/config/ConfigGameplay.h"
#include "dungeon_view/hud/widgets/AnnouncementBanner.h"
#include "dungeon_view/transition/TransitionSystem.h"
#include "gameplay/state/GameplayState.h"
#include "gameplay/systems/IRoom.h"
#include "simulation/rewards/VisualBossRewards.h"

namespace {

using GameLogic::GameplayState;

// The view with its transition system over the simulation's test world; frames are counted.
struct TransitionWorld {
    TransitionWorld() { world.StartFloor(); }
    hud_test::HudWorld world;
    PlayerView::TransitionSystem* transitions = world.context ? world.context->TransitionSystem() : nullptr;
    int frame = 0;
    std::vector<std::string> log;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frames(1);
            ++frame;
        }
    }
    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(frame)); }
    // A routine that notes its start and end and waits the frames between.
    engine::Routine Waiting(std::string name, int frames) {
        Note(name + " start");
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
        Note(name + " end");
    }
    GameLogic::CharacterInstance* RareEnemy() {
        hud_test::HudWorld::Spawned enemy = world.Spawn({3, 0, 0});
        enemy.parameter->resourceKey = hud_test::kEnemyKey;
        enemy->SetResourceKey(hud_test::kEnemyKey);
        enemy->SetIsRareEnemy(true);
        world.bus->CharacterSpawned(enemy.get());
        return enemy.get();
    }
};

// What each trigger queues: the routine states one routine each, the states the routines pass
// through nothing, a rare enemy one routine outside super frenzy and none during it, the
// forced-unequip event only its flag.
TEST(TransitionSystem, EachTriggerQueuesItsRoutineOrNothing) {
    struct Case {
        const char* name;
        std::function<void(TransitionWorld&)> fire;
        size_t queued;
    };
    auto state = [](GameplayState current) {
        return [current](TransitionWorld& t) { t.world.bus->GameplayStateChanged(GameplayState::ACTION, current); };
    };
    const std::vector<Case> cases{
        {"start ceremony 1", state(GameplayState::START_CEREMONY_STEP1), 1},
        {"start ceremony 2", state(GameplayState::START_CEREMONY_STEP2), 1},
        {"boss start", state(GameplayState::BOSS_START), 1},
        {"boss fight", state(GameplayState::BOSS_FIGHT), 1},
        {"super frenzy start", state(GameplayState::SUPER_FRENZY_START), 1},
        {"super frenzy end", state(GameplayState::SUPER_FRENZY_END), 1},
        {"undetermined", state(GameplayState::UNDETERMINED), 0},
        {"waiting", state(GameplayState::WAITING), 0},
        {"action", state(GameplayState::ACTION), 0},
        {"room completion", state(GameplayState::ROOM_COMPLETION), 0},
        {"end ceremony", state(GameplayState::END_CEREMONY), 0},
        {"revival", state(GameplayState::REVIVAL), 0},
        {"ended", state(GameplayState::ENDED), 0},
        {"game state initialised", [](TransitionWorld& t) { t.world.bus->GameStateInitialized(); }, 1},
        {"room completed", [](TransitionWorld& t) { t.world.bus->RoomCompleted(t.world.room.get()); }, 1},
        {"rare enemy spotted", [](TransitionWorld& t) { t.RareEnemy(); }, 1},
        {"rare enemy killed", [](TransitionWorld& t) { t.world.bus->CharacterKilled_Direct(t.RareEnemy(), nullptr); },
         2},
        {"rare enemy spotted in super frenzy",
         [](TransitionWorld& t) {
             t.world.dungeon->SuperFrenzy().Active = true;
             t.RareEnemy();
         },
         0},
        {"rare enemy killed in super frenzy",
         [](TransitionWorld& t) {
             t.world.dungeon->SuperFrenzy().Active = true;
             t.world.bus->CharacterKilled_Direct(t.RareEnemy(), nullptr);
         },
         0},
        {"forced unequip", [](TransitionWorld& t) { t.world.bus->ForceRemoveEquipped(true); }, 0},
        {"revive", [](TransitionWorld& t) { t.transitions->enqueueRevivePrimaryPlayerCharacter(0.5f); }, 1},
        {"reload", [](TransitionWorld& t) { t.transitions->enqueueDungeonReload(); }, 1},
        {"frenzy hop",
         [](TransitionWorld& t) {
             t.transitions->enqueueSuperFrenzyFloorTransition({1, 0, 1});
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransitionWorld t;
        ASSERT_NE(t.transitions, nullptr);
        EXPECT_EQ(PlayerView::Binder::TransitionSystem(), t.transitions);
        c.fire(t);
        EXPECT_EQ(t.transitions->QueuedCount(), c.queued);
        // Queued routines wait: nothing runs before the next frame's queue check.
        EXPECT_FALSE(t.transitions->InCriticalTransition());
        if (std::string(c.name) == "forced unequip") {
            EXPECT_TRUE(t.transitions->IsForceRemoveEquipped());
        }
    }
}

// Critical transitions run one at a time in the order asked for, each starting in the frame
// after the previous one ended; one that ends in its first step leaves the slot free; the slot
// counts as taken exactly while a routine runs; a routine that never freed its slot (one asked
// for from outside) does not block the queue.
TEST(TransitionSystem, RoutinesRunOneAtATimeInOrderAFrameApart) {
    TransitionWorld t;
    ASSERT_NE(t.transitions, nullptr);
    t.transitions->enqueueCriticalTransition(t.Waiting("first", 2));
    t.transitions->enqueueCriticalTransition(t.Waiting("instant", 0));
    t.transitions->enqueueCriticalTransition(t.Waiting("last", 1));
    EXPECT_FALSE(t.transitions->InCriticalTransition()) << "queued only";
    std::vector<bool> critical;
    for (int i = 0; i < 8; ++i) {
        t.Frames(1);
        critical.push_back(t.transitions->InCriticalTransition());
    }
    // Frame 0 starts "first", which ends in frame 2; "instant" runs whole in frame 3 and
    // "last" starts in frame 4.
    EXPECT_EQ(t.log, (std::vector<std::string>{"first start@0", "first end@2", "instant start@3", "instant end@3",
                                               "last start@4", "last end@5"}));
    EXPECT_EQ(critical, (std::vector<bool>{true, true, false, false, true, false, false, false}));
    EXPECT_EQ(t.transitions->QueuedCount(), 0u);
}

// A rare enemy that escapes ends its transition in the first step: the train ends, the run
// goes ACTION, WAITING and back to ACTION in that step, no chest flies, and the next queued
// routine starts in the next frame.
TEST(TransitionSystem, AnEscapedRareEnemyEndsInItsFirstStepAndTheQueueGoesOn) {
    TransitionWorld t;
    ASSERT_NE(t.transitions, nullptr);
    t.world.EnterAction();
    std::vector<GameplayState> states;
    const char key = 0;
    t.world.bus->SubscribeGameplayStateChanged(GameLogic::Events::GameplayStateChanged::Keyed(
        &key, &key, [&](GameplayState, GameplayState current) { states.push_back(current); }));
    const int drops = t.world.dungeon->VisualBossReward().Count();
    t.world.bus->CharacterKilled_Direct(t.RareEnemy(), nullptr);
    // The spotted routine, asked for at the spawn, runs first.
    ASSERT_EQ(t.transitions->QueuedCount(), 2u);
    t.transitions->enqueueCriticalTransition(t.Waiting("after", 0));
    for (int i = 0; i < 200 && t.transitions->QueuedCount() > 1; ++i) t.Frames(1);
    ASSERT_EQ(t.transitions->QueuedCount(), 1u);
    // This frame ran the escaped enemy's routine whole.
    EXPECT_FALSE(t.transitions->InCriticalTransition());
    EXPECT_TRUE(t.log.empty());
    t.Frames(1);
    ASSERT_EQ(t.log.size(), 2u);
    EXPECT_EQ(t.world.dungeon->VisualBossReward().Count(), drops) << "an escape grants nothing";
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states[states.size() - 2], GameplayState::WAITING);
    EXPECT_EQ(states.back(), GameplayState::ACTION);
    t.world.bus->UnsubscribeGameplayStateChanged(GameLogic::Events::GameplayStateChanged::Keyed(&key, &key, nullptr));
}

// Reviving brings back only the persistent characters that are dead, each with the fraction of
// its maximum HP, pushes away only the enemies within five units of the hero, lets the room
// complete again and returns to ACTION.
TEST(TransitionSystem, ReviveRestoresTheDeadPersistentCharactersAndPushesOnlyNearEnemies) {
    TransitionWorld t;
    ASSERT_NE(t.transitions, nullptr);
    t.world.EnterAction();
    hud_test::HudWorld::Spawned hero = t.world.SpawnWithView({0, 0, 0}, hud_test::kHeroKey, true);
    hud_test::HudWorld::Spawned near = t.world.SpawnWithView({3, 0, 0}, hud_test::kEnemyKey);
    // Far enough that it cannot walk into the push's reach while the revival plays.
    hud_test::HudWorld::Spawned far = t.world.SpawnWithView({14, 0, 0}, hud_test::kEnemyKey);
    hero->SetCurrentHp(0);
    hero->SetIsDead(true);
    t.world.room->SetCompletionTriggered(true);
    t.transitions->enqueueRevivePrimaryPlayerCharacter(0.5f);
    // A push takes the enemy over while it lasts.
    bool nearPushed = false, farPushed = false;
    for (int i = 0; i < 60 && (t.transitions->QueuedCount() > 0 || t.transitions->InCriticalTransition()); ++i) {
        t.Frames(1);
        nearPushed = nearPushed || near->ExternallyControlled();
        farPushed = farPushed || far->ExternallyControlled();
    }
    EXPECT_FALSE(t.transitions->InCriticalTransition());
    EXPECT_FALSE(hero->IsDead());
    EXPECT_DOUBLE_EQ(hero->CurrentHp(), 0.5 * hero->CurrentHpMax());
    EXPECT_FALSE(t.world.room->CompletionTriggered());
    EXPECT_EQ(t.world.dungeon->CurrentGameplayState(), GameplayState::ACTION);
    EXPECT_TRUE(nearPushed);
    EXPECT_FALSE(farPushed);
}

// A cleared boss floor counts the boss, turns the camera's field of view and flies the chest;
// any other floor only brings the lights back. Either hands over to the floor change.
TEST(TransitionSystem, ABossFloorsCompletionCountsTheBossAndAnyOtherOnlyRestoresTheLights) {
    for (int floor : {3, 2}) {
        SCOPED_TRACE(floor);
        TransitionWorld t;
        ASSERT_NE(t.transitions, nullptr);
        t.world.dungeon->SetFloor(floor);
        t.world.SpawnWithView({0, 0, 0}, hud_test::kHeroKey, true);
        t.world.StartFloor();
        t.world.EnterAction();
        const int bosses = t.world.dungeon->BossCount();
        t.world.room->SetEndCondition(GameLogic::RoomEndCondition::COMPLETION);
        t.world.bus->RoomCompleted(t.world.room.get());
        t.Frames(1);
        ASSERT_TRUE(t.transitions->InCriticalTransition());
        EXPECT_EQ(t.world.dungeon->CurrentGameplayState(), GameplayState::END_CEREMONY);
        for (int i = 0; i < 200 && t.transitions->InCriticalTransition(); ++i) t.Frames(1);
        EXPECT_FALSE(t.transitions->InCriticalTransition());
        EXPECT_EQ(t.transitions->QueuedCount(), 1u) << "the floor change follows";
        EXPECT_EQ(t.world.dungeon->BossCount(), bosses + (floor == 3 ? 1 : 0));
    }
}

// The boss entrance announces an elite boss on an elite floor and a boss on any other, heals
// the hero to full and hands the fight over once the room has its characters.
TEST(TransitionSystem, TheBossEntranceNamesAnEliteBossOnAnEliteFloor) {
    for (int floor : {3, App::ConfigGameplay::ELITE_BOSS_FLOOR_INTERVAL}) {
        SCOPED_TRACE(floor);
        TransitionWorld t;
        ASSERT_NE(t.transitions, nullptr);
        t.world.dungeon->SetFloor(floor);
        hud_test::HudWorld::Spawned hero = t.world.SpawnWithView({0, 0, 0}, hud_test::kHeroKey, true);
        hero->SetCurrentHp(1);
        t.world.EnterAction();
        t.world.dungeon->SetCurrentGameplayState(GameplayState::BOSS_START);
        t.world.bus->GameplayStateChanged(GameplayState::ACTION, GameplayState::BOSS_START);
        PlayerView::AnnouncementBanner* banner = t.world.hud()->AnnouncementBanner.Get();
        ASSERT_NE(banner, nullptr);
        for (int i = 0; i < 400 && t.world.dungeon->CurrentGameplayState() != GameplayState::ACTION; ++i) t.Frames(1);
        EXPECT_EQ(t.world.dungeon->CurrentGameplayState(), GameplayState::ACTION) << "through the boss fight";
        EXPECT_EQ(banner->Text1->text(), floor == 3 ? "ボス" : "エリートボス");
        EXPECT_DOUBLE_EQ(hero->CurrentHp(), hero->CurrentHpMax());
    }
}

} // namespace
