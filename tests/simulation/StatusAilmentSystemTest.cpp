/*
 * Runs the status ailment system inside a simulated room and checks when an ailment is accepted,
 * how it counts down and what ends it. The fixture puts a buff system and an ailment system into
 * the Binder and turns three bus events into lines of one shared log. The tests inflict ailments
 * through the fixture, step the engine or raise bus events, then compare the log, the character's
 * mark and the timers. Order counts in the log: an event that is extra, absent or out of sequence
 * fails the comparison.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/ConfigGameplay.h"
#include "engine/GameObject.h"
#include "gameplay/records/StatusAilment.h"
#include "simulation/characters/Buff.h"
#include "simulation/characters/BuffSystem.h"
#include "simulation/SimulationTestSupport.h"
#include "simulation/characters/StatusAilmentSystem.h"

using namespace GameLogic;
using sim_test::kStep;
using sim_test::SimWorld;

namespace {

// Gives the log its words. The default branch takes in UNSPECIFIED, the mark a character goes back
// to when its ailment ends, hence the "mark none" lines.
const char* Name(StatusAilmentType type) {
    switch (type) {
    case StatusAilmentType::Stun: return "stun";
    case StatusAilmentType::Slow: return "slow";
    default: return "none";
    }
}

// The member initialisers at the bottom run before the constructor body, so both systems already
// exist when the body hands them to the Binder.
struct AilmentWorld : SimWorld {
    AilmentWorld() {
        Binder::SetBuffSystem(buffs);
        Binder::SetStatusAilmentSystem(ailments);
        bus->SubscribeStatusAilmentStarted(
            Events::StatusAilmentStarted::Keyed(&log, "s", [this](ICharacterInstance* c, StatusAilment* a) {
                log.push_back("started " + std::string(Name(a->StatusAilmentType)) + " " + c->Id());
            }));
        bus->SubscribeStatusAilmentEnded(
            Events::StatusAilmentEnded::Keyed(&log, "e", [this](ICharacterInstance* c, StatusAilment* a) {
                log.push_back("ended " + std::string(Name(a->StatusAilmentType)) + " " + c->Id());
            }));
        bus->SubscribeCharacterStatusAilmentChanged(
            Events::CharacterStatusAilmentChanged::Keyed(&log, "c", [this](ICharacterInstance* c, StatusAilmentType t) {
                log.push_back("mark " + std::string(Name(t)) + " " + c->Id());
            }));
    }
    // Returns the ailment whether or not the system accepted it. The shared pointer lets a test go
    // on reading its state after the system has dropped it.
    std::shared_ptr<StatusAilment> Inflict(ICharacterInstance* c, StatusAilmentType type) {
        auto ailment = std::make_shared<StatusAilment>(type);
        ailments->StartStatusAilment(
            c, ailment,
            type == StatusAilmentType::Stun ? App::ConfigGameplay::STUN_DURATION : App::ConfigGameplay::SLOW_DURATION);
        return ailment;
    }
    BuffSystem* buffs = engine::GameObject::Create("BuffSystem")->AddComponent<BuffSystem>();
    StatusAilmentSystem* ailments =
        engine::GameObject::Create("StatusAilmentSystem")->AddComponent<StatusAilmentSystem>();
    std::vector<std::string> log;
};

} // namespace

// A stun holds for its 2 s of ACTION steps: a slow landing meanwhile is ignored, not queued; the
// icon buff runs as long as the ailment.
TEST(StatusAilments, AStunNeitherStacksNorGivesWayToASlow) {
    AilmentWorld world;
    world.dungeon->SetCurrentGameplayState(GameplayState::ACTION);
    auto hero = world.Spawn({0, 0, 0}, true);
    // A moving start gives the zero velocity check below something to prove.
    hero->SetVelocity({2, 0, 0});
    auto stun = world.Inflict(hero.get(), StatusAilmentType::Stun);
    EXPECT_EQ(hero->StatusAilmentType(), StatusAilmentType::Stun);
    EXPECT_EQ(hero->Velocity(), engine::Vector3::Zero()) << "a stun stops the character in place";
    EXPECT_TRUE(world.buffs->HasBuff(hero.get(), BuffType::Stun));

    // 25 steps of 0.04 s use up 1 s, half of the stun.
    world.engine.StepFrames(25, kStep);
    auto slow = world.Inflict(hero.get(), StatusAilmentType::Slow);
    auto secondStun = world.Inflict(hero.get(), StatusAilmentType::Stun);
    EXPECT_EQ(hero->StatusAilmentType(), StatusAilmentType::Stun);
    // Compares pointers because the second stun has the same type; only identity shows that the
    // first one is still running.
    EXPECT_EQ(world.ailments->RunningAilment(hero.get()), stun.get());
    EXPECT_EQ(slow->Character, nullptr);
    EXPECT_NEAR(stun->GetSecondsRemaining(), 1.0f, 1e-4f) << "the second stun did not refresh the first";

    // 2 s of 0.04 s steps: the fiftieth leaves a remainder above 0 in single precision.
    world.engine.StepFrames(24, kStep);
    // 49 steps have run by now, leaving about 0.04 s.
    EXPECT_FALSE(stun->Ended);
    world.engine.StepFrames(2, kStep);
    EXPECT_TRUE(stun->Ended);
    EXPECT_EQ(hero->StatusAilmentType(), StatusAilmentType::UNSPECIFIED);
    EXPECT_FALSE(world.buffs->HasBuff(hero.get(), BuffType::Stun));
    // Four lines are the whole log, so the ignored slow and second stun raised no events. The mark
    // changes before the start or end is announced.
    EXPECT_EQ(world.log, (std::vector<std::string>{"mark stun Player_0", "started stun Player_0", "mark none Player_0",
                                                   "ended stun Player_0"}));
    EXPECT_EQ(world.ailments->RunningAilmentCount(), 0u);

    // Once over, the next hit's ailment takes.
    world.Inflict(hero.get(), StatusAilmentType::Slow);
    EXPECT_EQ(hero->StatusAilmentType(), StatusAilmentType::Slow);
    EXPECT_TRUE(world.buffs->HasBuff(hero.get(), BuffType::Slow));
}

// Ailments count down only in ACTION steps with the world running.
TEST(StatusAilments, FrozenOutsideActionAndWhilePaused) {
    AilmentWorld world;
    auto monster = world.Spawn({2, 0, 0});
    auto slow = world.Inflict(monster.get(), StatusAilmentType::Slow);
    world.dungeon->SetCurrentGameplayState(GameplayState::BOSS_START);
    // 200 steps make 8 s, longer than the slow lasts, so a running timer would have ended here.
    world.engine.StepFrames(200, kStep);
    EXPECT_FLOAT_EQ(slow->GetSecondsRemaining(), App::ConfigGameplay::SLOW_DURATION);

    world.dungeon->SetCurrentGameplayState(GameplayState::ACTION);
    // The state is ACTION now, so only the zero time scale holds the timer.
    world.engine.SetTimeScale(0);
    world.engine.StepFrames(200, kStep);
    EXPECT_FLOAT_EQ(slow->GetSecondsRemaining(), App::ConfigGameplay::SLOW_DURATION);
    world.engine.SetTimeScale(1);
    world.engine.StepFrames(50, kStep);
    EXPECT_NEAR(slow->GetSecondsRemaining(), App::ConfigGameplay::SLOW_DURATION - 2.0f, 1e-4f);
    // Progress is the elapsed share: 50 steps are 2 s, and 2 of 5 s gives 0.4.
    EXPECT_NEAR(slow->GetNormalizedProgress(), 0.4f, 1e-4f);
}

// A kill or the character's removal ends its ailment at once; the run's end ends only the hero's;
// a dead character takes none.
TEST(StatusAilments, EndingsByKillRemovalAndRunEnd) {
    AilmentWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    auto a = world.Spawn({2, 0, 0});
    auto b = world.Spawn({4, 0, 0});
    world.Inflict(hero.get(), StatusAilmentType::Stun);
    world.Inflict(a.get(), StatusAilmentType::Stun);
    world.Inflict(b.get(), StatusAilmentType::Slow);
    world.log.clear();

    world.bus->CharacterKilled_Direct(a.get(), hero.get());
    EXPECT_EQ(world.log, (std::vector<std::string>{"mark none Enemy_1", "ended stun Enemy_1"}));
    world.bus->CharacterPreDestroyed(b.get());
    EXPECT_EQ(world.ailments->RunningAilment(b.get()), nullptr);
    world.log.clear();
    // The hero's stun is the last ailment left, so its two lines fill the log and the count drops
    // to 0.
    world.bus->GameplayEnded(world.dungeon.get());
    EXPECT_EQ(world.log, (std::vector<std::string>{"mark none Player_0", "ended stun Player_0"}));
    EXPECT_EQ(world.ailments->RunningAilmentCount(), 0u);

    // The earlier stun on this enemy is already over, so the refusal comes from the dead flag and
    // not from a running ailment.
    a->SetIsDead(true);
    world.Inflict(a.get(), StatusAilmentType::Slow);
    EXPECT_EQ(a->StatusAilmentType(), StatusAilmentType::UNSPECIFIED);
    EXPECT_EQ(world.ailments->RunningAilmentCount(), 0u);
}
