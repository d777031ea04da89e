#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Time.h"
#include "gameplay/commands/combat/CmdSetCharacterTarget.h"
#include "simulation/LifeSystemsWorld.h"

using namespace GameLogic;
using sim_test::kStep;

namespace {

// A hero at 40 of 100 hit points between two monsters, 9 and 10 away, in the authored room.
struct HealthWorld : sim_test::LifeSystemsWorld {
    HealthWorld() {
        BuildAuthoredRoom();
        hero = Spawn({0, 0, 5}, true);
        nearMonster = Spawn({9, 0, 5});
        farMonster = Spawn({0, 0, -5});
        hero->SetCurrentHp(40);
        dungeon->SetCurrentGameplayState(GameplayState::ACTION);
        // The app has run for a while before a floor starts.
        engine.StepFrames(10, kStep);
    }
    void StartGameplay() {
        bus->GameplayStarted(dungeon.get());
        Take();
    }
    // The hero's hit points after each of the next frames (one fixed step each).
    std::vector<double> HpOverFrames(int frames) {
        std::vector<double> out;
        for (int i = 0; i < frames; ++i) {
            engine.Step(kStep);
            // To a thousandth: a tenth of the maximum is taken in single precision.
            out.push_back(std::round(hero->CurrentHp() * 1000) / 1000);
        }
        return out;
    }
    void Target(const Spawned& target) {
        CmdSetCharacterTarget::ExecuteStatic(hero.get(), target.get(), engine::Vector3::Zero());
    }
    void HitHero() { bus->CharacterDealtDamage(farMonster.get(), hero.get(), Position(hero.get()), 1); }
    Spawned hero, nearMonster, farMonster;
};

std::vector<double> Repeated(double value, int n) { return std::vector<double>(n, value); }

} // namespace

// Armed at the gameplay start and due at once: +10 at the first step, then every fifth step
// (0.2 s) until full; then nothing.
TEST(Health, TheHeroHealsATenthOfItsMaximumEveryFifthOfASecondUntilFull) {
    HealthWorld world;
    world.StartGameplay();
    std::vector<double> expected;
    for (int step = 1; step <= 32; ++step) expected.push_back(std::min(100.0, 40 + 10.0 * (1 + (step - 1) / 5)));
    EXPECT_EQ(world.HpOverFrames(32), expected);
    EXPECT_EQ(world.Take(), std::vector<std::string>(6, "regen Player_0 10"));

    // With the tick still due, healing resumes at once when the hit points fall without a hit.
    world.hero->SetCurrentHp(95);
    EXPECT_EQ(world.HpOverFrames(1), Repeated(100, 1));
}

// A hit stops it; a target at 9 (the threshold itself) does not re-arm it, one farther away
// does, 0.2 s later; at full hit points a far target changes nothing.
TEST(Health, AHitStopsItAndOnlyAFarTargetRearmsIt) {
    HealthWorld world;
    world.StartGameplay();
    world.HitHero();
    EXPECT_EQ(world.health->NextTick(world.hero.get()), 0.0);
    EXPECT_EQ(world.HpOverFrames(10), Repeated(40, 10));

    world.Target(world.nearMonster);
    EXPECT_EQ(world.HpOverFrames(10), Repeated(40, 10));

    world.Target(world.farMonster);
    EXPECT_DOUBLE_EQ(world.health->NextTick(world.hero.get()), engine::Time::fixedTime() + 0.2f);
    EXPECT_EQ(world.HpOverFrames(5), (std::vector<double>{40, 40, 40, 40, 50}));

    world.HitHero();
    world.hero->SetCurrentHp(100);
    world.Target(world.nearMonster);
    world.Target(world.farMonster);
    EXPECT_EQ(world.health->NextTick(world.hero.get()), 0.0);
    // Only the hero's own target counts.
    world.hero->SetCurrentHp(40);
    CmdSetCharacterTarget::ExecuteStatic(world.farMonster.get(), world.hero.get(), engine::Vector3::Zero());
    EXPECT_EQ(world.HpOverFrames(10), Repeated(40, 10));
}

// A plain horde changes nothing; once a boss horde has spawned the hero heals no more on that
// floor; the end of the floor forgets the hero and the next start arms it again.
TEST(Health, ABossHordeSuspendsItForTheRestOfTheFloor) {
    HealthWorld world;
    world.StartGameplay();
    world.bus->CharacterHordeSpawned(nullptr, false, false);
    EXPECT_EQ(world.HpOverFrames(1), Repeated(50, 1));
    world.bus->CharacterHordeSpawned(nullptr, true, false);
    EXPECT_TRUE(world.health->IsBossFight());
    EXPECT_EQ(world.HpOverFrames(20), Repeated(50, 20));

    world.bus->GameplayEnded(world.dungeon.get());
    EXPECT_EQ(world.health->NextTick(world.hero.get()), 0.0);
    world.StartGameplay();
    EXPECT_FALSE(world.health->IsBossFight());
    EXPECT_EQ(world.HpOverFrames(1), Repeated(60, 1));

    // A second start without an end between does not double the healing.
    world.StartGameplay();
    EXPECT_EQ(world.HpOverFrames(1), Repeated(70, 1));
    // Nor does anything heal without a room.
    world.dungeon->SetActiveRoom(nullptr);
    EXPECT_EQ(world.HpOverFrames(10), Repeated(70, 10));
}
