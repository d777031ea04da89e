#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/storage/EncryptedPreferences.h"
#include "app/storage/PreferenceKeys.h"
#include "engine/Time.h"
#include "gameplay/commands/run/CmdChangeGameplayState.h"
#include "gameplay/commands/characters/CmdDestroyCharacter.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "simulation/LifeSystemsWorld.h"

using namespace GameLogic;
using sim_test::kStep;

namespace {

struct DeathWorld : sim_test::LifeSystemsWorld {
    DeathWorld() {
        BuildAuthoredRoom();
        hero = Spawn({0, 0, 5}, true);
        monster = Spawn({2, 0, 5});
        other = Spawn({-2, 0, 5});
        dungeon->SetCurrentGameplayState(GameplayState::ACTION);
    }
    bool InRoom(const Spawned& c) const {
        const auto& list = room->ActiveCharacters();
        return std::find(list.begin(), list.end(), c.character) != list.end();
    }
    // Lowers the target's hit points to 0 and reports the hit, as the damage rule does.
    void FatalHit(const Spawned& source, const Spawned& target) {
        target->SetCurrentHp(0);
        bus->CharacterDealtDamage(source.get(), target.get(), Position(target.get()), 100);
    }
    void ChangeState(GameplayState state) {
        Binder::CommandProcessor()->execute(std::make_shared<CmdChangeGameplayState>(state, 0.0f), 0);
    }
    Spawned hero, monster, other;
};

bool DeadFlagStored() {
    return Qv::EncryptedPreferences::GetString(Qv::PreferenceKeys::DUNGEON_PLAYER_DEAD_FLAG, "absent") != "absent";
}

} // namespace

// A monster killed by a hit lies dead for 5.5 to 6.5 s of its timer (twice that at time scale
// 2, counted down twice as fast), counted in fixed steps, then is destroyed; the kill is
// reported a frame later, through the queue, and counts towards the floor.
TEST(Death, AKilledMonsterIsDestroyedAfterItsDeathTime) {
    for (const float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        DeathWorld world;
        world.engine.SetTimeScale(scale);
        world.FatalHit(world.hero, world.monster);
        EXPECT_TRUE(world.monster->IsDead());
        EXPECT_EQ(world.player->getMinionsKilledSinceLastRoomCompletion(), 1);
        const float* left = world.death->DestructionTimeLeft(world.monster.get());
        ASSERT_TRUE(left);
        const float delay = *left;
        EXPECT_GE(delay, 5.5f * scale);
        EXPECT_LE(delay, 6.5f * scale);
        EXPECT_FALSE(world.death->allQueuedCharactersDestroyed());
        EXPECT_EQ(world.Take(), (std::vector<std::string>{"damage Player_0>Enemy_1 100"}));

        const int64_t start = world.engine.Time().fixedStepCount;
        int64_t destroyedAt = -1;
        for (int frame = 0; frame < 400 && destroyedAt < 0; ++frame) {
            world.engine.Step(kStep);
            if (!world.InRoom(world.monster)) destroyedAt = world.engine.Time().fixedStepCount - start;
        }
        const double countdownPerStep = 0.04 * scale;
        EXPECT_NEAR(static_cast<double>(destroyedAt), std::ceil(delay / countdownPerStep), 1.0);
        EXPECT_TRUE(world.death->allQueuedCharactersDestroyed());
        EXPECT_EQ(world.Take(), (std::vector<std::string>{"killed Enemy_1 by Player_0", "destroyed Enemy_1"}));
        EXPECT_TRUE(world.InRoom(world.other));
    }
}

// An instant kill is reported at once and destroys at the next fixed step; killing a queued
// character again kills nothing twice, an instant kill only brings its removal forward; the
// hero is left alone by the room-wide kill.
TEST(Death, InstantKillsAndKillsOfTheAlreadyDead) {
    DeathWorld world;
    world.FatalHit(world.hero, world.monster);
    world.engine.Step(kStep);
    world.Take();
    world.death->killCharacter(world.monster.get(), world.hero.get(), false);
    world.engine.Step(kStep);
    EXPECT_TRUE(world.Take().empty());
    EXPECT_EQ(world.player->getMinionsKilledSinceLastRoomCompletion(), 1);

    world.death->killAllNonPersistentCharacters(true);
    EXPECT_EQ(*world.death->DestructionTimeLeft(world.monster.get()), 0.0f);
    EXPECT_EQ(world.Take(), (std::vector<std::string>{"killed Enemy_2 by none"}));
    world.engine.Step(kStep);
    EXPECT_EQ(world.Take(), (std::vector<std::string>{"destroyed Enemy_2", "destroyed Enemy_1"}));
    EXPECT_TRUE(world.death->allQueuedCharactersDestroyed());
    EXPECT_FALSE(world.hero->IsDead());
    EXPECT_EQ(world.room->ActiveCharacters().size(), 1u);
    EXPECT_TRUE(world.InRoom(world.hero));
}

// A queued monster destroyed by someone else leaves the queue, wherever it stood in it; those
// queued before and after it still go when their own death times run out.
TEST(Death, AMonsterDestroyedElsewhereLeavesTheOthersDeathTimesAlone) {
    for (const size_t destroyedSlot : {0u, 1u, 2u}) {
        SCOPED_TRACE(destroyedSlot);
        DeathWorld world;
        auto third = world.Spawn({0, 0, 8});
        const std::vector<const decltype(third)*> queued{&world.monster, &world.other, &third};
        for (const auto* c : queued) world.FatalHit(world.hero, *c);
        std::vector<float> delays;
        for (const auto* c : queued) delays.push_back(*world.death->DestructionTimeLeft(c->get()));
        CmdDestroyCharacter::ExecuteStatic(queued[destroyedSlot]->get());
        EXPECT_FALSE(world.death->DestructionTimeLeft(queued[destroyedSlot]->get()));
        EXPECT_FALSE(world.InRoom(*queued[destroyedSlot]));

        const int64_t start = world.engine.Time().fixedStepCount;
        std::vector<int64_t> destroyedAt(queued.size(), -1);
        for (int frame = 0; frame < 400 && !world.death->allQueuedCharactersDestroyed(); ++frame) {
            world.engine.Step(kStep);
            for (size_t slot = 0; slot < queued.size(); ++slot)
                if (destroyedAt[slot] < 0 && !world.InRoom(*queued[slot]))
                    destroyedAt[slot] = world.engine.Time().fixedStepCount - start;
        }
        for (size_t slot = 0; slot < queued.size(); ++slot) {
            if (slot == destroyedSlot) continue;
            EXPECT_NEAR(static_cast<double>(destroyedAt[slot]), std::ceil(delays[slot] / 0.04), 1.0) << slot;
        }
        EXPECT_TRUE(world.death->allQueuedCharactersDestroyed());
    }
}

// The hero's death kills every other persistent character, without a killer; none of them is
// ever queued for destruction, and they stay in the room, dead.
TEST(Death, TheHerosDeathTakesTheOtherPersistentCharactersAlong) {
    DeathWorld world;
    auto companion = world.Spawn({1, 0, 4}, true);
    world.player->SetCharacterInstance(world.hero.character);
    world.FatalHit(world.monster, world.hero);
    EXPECT_TRUE(world.hero->IsDead());
    EXPECT_TRUE(companion->IsDead());
    EXPECT_FALSE(world.death->DestructionTimeLeft(world.hero.get()));
    EXPECT_FALSE(world.death->DestructionTimeLeft(companion.get()));
    EXPECT_TRUE(world.death->allQueuedCharactersDestroyed());
    EXPECT_EQ(world.player->getMinionsKilledSinceLastRoomCompletion(), 0);
    world.engine.StepFrames(200, kStep);
    EXPECT_EQ(world.Take(), (std::vector<std::string>{"damage Enemy_1>Player_0 100", "killed Player_0 by Enemy_1",
                                                      "killed Player_3 by none"}));
    EXPECT_TRUE(world.InRoom(world.hero));
    EXPECT_TRUE(world.InRoom(companion));
}

// The boss start empties the room with the normal death time; the attack cooldowns of the
// room's characters run down (not below 0) only in ACTION.
TEST(Death, ABossStartKillsEveryMonsterAndCooldownsRunOnlyInAction) {
    DeathWorld world;
    world.monster->SetAttackCooldownTimer(1);
    world.hero->SetAttackCooldownTimer(0.1f);
    world.engine.StepFrames(5, kStep);
    EXPECT_NEAR(world.monster->AttackCooldownTimer(), 0.8f, 1e-5);
    EXPECT_EQ(world.hero->AttackCooldownTimer(), 0.0f);

    world.ChangeState(GameplayState::BOSS_START);
    for (const auto* c : {&world.monster, &world.other}) {
        EXPECT_TRUE((*c)->IsDead());
        const float* left = world.death->DestructionTimeLeft(c->get());
        ASSERT_TRUE(left);
        EXPECT_GE(*left, 5.5f);
        EXPECT_LE(*left, 6.5f);
    }
    EXPECT_FALSE(world.hero->IsDead());
    const float cooldown = world.monster->AttackCooldownTimer();
    world.engine.StepFrames(5, kStep);
    EXPECT_EQ(world.monster->AttackCooldownTimer(), cooldown);
    // The dead are removed in every state.
    world.engine.StepFrames(200, kStep);
    EXPECT_TRUE(world.death->allQueuedCharactersDestroyed());
    EXPECT_EQ(world.room->ActiveCharacters().size(), 1u);
}

// Paused or closed while the hero lies dead, or after the floor's boss was summoned, the app
// remembers the death; a resumption from the pause forgets it. An app stopped while paused
// with the hero dead resumes its run with the death replayed at the second start-ceremony step:
// hits from the room's first character every frame until one lands (here the hero is
// invulnerable for a while), then the flag is forgotten.
TEST(Death, TheDeadFlagOutlivesTheAppAndReplaysTheDeath) {
    DeathWorld world;
    world.engine.Pause(true);
    EXPECT_FALSE(DeadFlagStored());
    world.room->SetMainBossSummoned(true);
    world.engine.Quit();
    EXPECT_TRUE(DeadFlagStored());
    world.engine.Pause(false);
    EXPECT_FALSE(DeadFlagStored());

    world.room->SetMainBossSummoned(false);
    world.FatalHit(world.monster, world.hero);
    world.engine.Pause(true);
    EXPECT_TRUE(Qv::EncryptedPreferences::GetBool(Qv::PreferenceKeys::DUNGEON_PLAYER_DEAD_FLAG, false));

    // The run resumed with its hero alive again.
    world.engine.StepFrames(2, kStep);
    world.Take();
    world.hero->resetDynamicRuntimeData();
    world.hero->SetCurrentHp(100);
    world.dungeon->SuperFrenzy().Active = true;
    world.ChangeState(GameplayState::START_CEREMONY_STEP2);
    world.engine.StepFrames(10, kStep);
    EXPECT_FALSE(world.hero->IsDead());
    EXPECT_TRUE(DeadFlagStored());
    EXPECT_TRUE(world.Take().empty());

    world.dungeon->SuperFrenzy().Active = false;
    world.engine.StepFrames(3, kStep);
    EXPECT_TRUE(world.hero->IsDead());
    EXPECT_FALSE(DeadFlagStored());
    const std::vector<std::string> log = world.Take();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].rfind("damage Player_0>Player_0 ", 0), 0u) << log[0];
    EXPECT_EQ(log[1], "killed Player_0 by Player_0");
    // Nothing more follows, and a start without the flag replays nothing.
    world.hero->resetDynamicRuntimeData();
    world.hero->SetCurrentHp(100);
    world.ChangeState(GameplayState::START_CEREMONY_STEP2);
    world.engine.StepFrames(5, kStep);
    EXPECT_TRUE(world.Take().empty());
    EXPECT_FALSE(world.hero->IsDead());
}
