/*
 * Runs the character commands for target, velocity, ailment and teleport against fake characters,
 * and checks both the fields they change and the events they raise. The fixture binds a bus, a
 * processor and a game state, and its subscriptions turn events into lines of one shared log, so a
 * single comparison covers which events came and in what order. Commands run either directly
 * through their static form or through the processor, and the teleport tests then step the engine
 * to let the routine advance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/context/AppContext.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/GameplayTestDoubles.h"
#include "gameplay/commands/characters/CmdSetCharacterStatusAilment.h"
#include "gameplay/commands/combat/CmdSetCharacterTarget.h"
#include "gameplay/commands/characters/CmdSetCharacterVelocityAndFacing.h"
#include "gameplay/commands/characters/CmdTeleportCharacter.h"
#include "gameplay/commands/CommandProcessor.h"
#include "gameplay/events/EventBus.h"

using namespace GameLogic;
using namespace gameplay_test;

namespace {

// Never ends by itself, so a handle to it that is no longer running proves that something stopped
// it.
engine::Routine Forever() {
    for (;;) co_await engine::NextFrame{};
}

class MovementCommands : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the bus and processor can be bound and
    // subscribed to here. The player is set on both the state and the dungeon so that the two
    // agree.
    MovementCommands() {
        Binder::SetEventBus(bus);
        Binder::SetCommandProcessor(processor);
        state->ActiveDungeon = dungeon;
        state->Player = player;
        dungeon->player = player;
        Binder::SetGameState(state);
        bus->SubscribeCharacterTargetUpdated(Events::CharacterTargetUpdated::Keyed(
            &log, "target", [this](ICharacterInstance* c, ICharacterInstance* old) {
                log.push_back(Name(c) + " target from " + Name(old));
            }));
        bus->SubscribeCharacterStatusAilmentChanged(Events::CharacterStatusAilmentChanged::Keyed(
            &log, "ailment", [this](ICharacterInstance* c, StatusAilmentType t) {
                log.push_back(Name(c) + " ailment " + std::to_string(static_cast<int>(t)));
            }));
        bus->SubscribeCharacterAttackStopped(Events::CharacterAttackStopped::Keyed(
            &log, "attack", [this](ICharacterInstance* c) { log.push_back(Name(c) + " attack stopped"); }));
        bus->SubscribeCharacterSkillStopped(Events::CharacterSkillStopped::Keyed(
            &log, "skill", [this](ICharacterInstance* c, SkillType) { log.push_back(Name(c) + " skill stopped"); }));
        bus->SubscribeCharacterInterrupted(Events::CharacterInterrupted::Keyed(
            &log, "interrupt", [this](ICharacterInstance* c, bool) { log.push_back(Name(c) + " interrupted"); }));
        // This line records the time and hp before the jump, and the next subscription records hp
        // after it, which lets a test place both the wait and the healing.
        bus->SubscribeCharacterPreTeleport(
            Events::CharacterPreTeleport::Keyed(&log, "pre", [this](ICharacterInstance* c) {
                log.push_back("pre-teleport at " + std::to_string(engine::Time::fixedTime()) + " hp " +
                              std::to_string(Fake(c)->hp));
            }));
        bus->SubscribeCharacterTeleported(Events::CharacterTeleported::Keyed(
            &log, "post",
            [this](ICharacterInstance* c) { log.push_back("teleported hp " + std::to_string(Fake(c)->hp)); }));
    }
    // Runs before the members are destroyed, so the bindings are cleared while the objects they
    // refer to still exist.
    ~MovementCommands() override { Binder::ClearAll(); }

    // Identifies a character by address, not by its own name, and turns null into "none", so
    // events that carry no old target can be logged too.
    std::string Name(const ICharacterInstance* c) const {
        if (!c) return "none";
        if (c == &hero) return "hero";
        if (c == &monster) return "monster";
        return "other";
    }
    // The cast is unchecked and holds only because the characters in these tests are all
    // FakeCharacter objects.
    FakeCharacter* Fake(ICharacterInstance* c) { return static_cast<FakeCharacter*>(c); }

    // Declared first so that it exists before the game objects below are created and is destroyed
    // after the other members.
    engine::Engine engine;
    EventBus* bus = engine::GameObject::Create("EventBus")->AddComponent<EventBus>();
    App::AppContext* appContext = engine::GameObject::Create("AppContext")->AddComponent<App::AppContext>();
    std::shared_ptr<CommandProcessor> processor = std::make_shared<CommandProcessor>(appContext);
    std::shared_ptr<GameState> state = std::make_shared<GameState>();
    std::shared_ptr<FakeDungeon> dungeon = std::make_shared<FakeDungeon>();
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
    FakeCharacter hero{"Hero"};
    FakeCharacter monster{"Monster"};
    std::vector<std::string> log;
};

TEST_F(MovementCommands, OnlyAChangedTargetOrPointIsStoredAndTold) {
    struct Case {
        const char* name;
        ICharacterInstance* startTarget;
        engine::Vector3 startPoint;
        ICharacterInstance* newTarget;
        engine::Vector3 newPoint;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"none to none", nullptr, {}, nullptr, {}, {}},
        {"target cleared", &monster, {}, nullptr, {}, {"hero target from monster"}},
        {"target set", nullptr, {}, &monster, {}, {"hero target from none"}},
        {"point moved by a millionth", nullptr, {1, 0, 1}, nullptr, {1.000001f, 0, 1}, {}},
        {"point moved by a hundredth", nullptr, {1, 0, 1}, nullptr, {1.01f, 0, 1}, {"hero target from none"}},
        {"same target, point changed", &monster, {}, &monster, {0, 0, 2}, {"hero target from monster"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        hero.target = c.startTarget;
        hero.manualTargetPos = c.startPoint;
        CmdSetCharacterTarget::ExecuteStatic(&hero, c.newTarget, c.newPoint);
        EXPECT_EQ(log, c.expected);
        // An empty expectation means the command saw no change, so the start point must still be
        // there.
        if (!c.expected.empty()) {
            EXPECT_EQ(hero.target, c.newTarget);
            EXPECT_EQ(hero.manualTargetPos, c.newPoint);
        } else {
            EXPECT_EQ(hero.manualTargetPos, c.startPoint) << "an unchanged point is not rewritten";
        }
    }
}

// Velocity and facing are plain stores: none of the events the fixture listens to may follow.
TEST_F(MovementCommands, VelocityAndFacingAreStoredThroughTheProcessor) {
    processor->execute(
        std::make_shared<CmdSetCharacterVelocityAndFacing>(&hero, engine::Vector3{1, 0, 2}, engine::Vector3{0, 0, -1}),
        0);
    EXPECT_EQ(hero.velocity, (engine::Vector3{1, 0, 2}));
    EXPECT_EQ(hero.facing, (engine::Vector3{0, 0, -1}));
    EXPECT_TRUE(log.empty());
}

TEST_F(MovementCommands, StunStopsEverythingInPlaceBeforeItIsTold) {
    auto* body = hero.GetPhysicsBody();
    hero.attackRoutine = body->StartRoutine(Forever());
    hero.skillRoutines[SkillType::Whirlwind] = body->StartRoutine(Forever());
    hero.teleportRoutine = body->StartRoutine(Forever());
    // Handles are copied first, so the routines can still be queried after the command, whatever
    // it does to the hero's own fields.
    const engine::RoutineHandle attack = hero.attackRoutine, skill = hero.skillRoutines[SkillType::Whirlwind],
                                teleport = hero.teleportRoutine;
    // Set by hand to imitate a teleport under way, which holds this flag until it ends.
    hero.externallyControlled = true;
    hero.velocity = {3, 0, 0};
    // Facing and forward differ on purpose: ending at (0, 0, -1) shows that the facing was taken
    // from the body and not just left alone.
    hero.facing = {1, 0, 0};
    hero.forward = {0, 0, -1};

    CmdSetCharacterStatusAilment::ExecuteStatic(&hero, StatusAilmentType::Stun);
    // The order matters: the attack and skill stops come first, then the interruption, and the
    // ailment last. The 1 is the numeric value of Stun.
    EXPECT_EQ(log, (std::vector<std::string>{"hero attack stopped", "hero skill stopped", "hero interrupted",
                                             "hero ailment 1"}));
    EXPECT_FALSE(attack.IsRunning());
    EXPECT_FALSE(skill.IsRunning());
    EXPECT_FALSE(teleport.IsRunning());
    EXPECT_FALSE(hero.externallyControlled) << "the stopped teleport hands the control back";
    EXPECT_EQ(hero.velocity, engine::Vector3::Zero());
    EXPECT_EQ(hero.facing, (engine::Vector3{0, 0, -1})) << "it faces where its body points";
    EXPECT_EQ(hero.ailment, StatusAilmentType::Stun);
}

// Going from Slow to UNSPECIFIED, value 0, must raise the ailment event alone and leave a running
// attack and the velocity untouched.
TEST_F(MovementCommands, EndingAnAilmentNeitherInterruptsNorStops) {
    hero.ailment = StatusAilmentType::Slow;
    hero.attackRoutine = hero.GetPhysicsBody()->StartRoutine(Forever());
    hero.velocity = {3, 0, 0};
    CmdSetCharacterStatusAilment::ExecuteStatic(&hero, StatusAilmentType::UNSPECIFIED);
    EXPECT_EQ(log, std::vector<std::string>{"hero ailment 0"});
    EXPECT_TRUE(hero.attackRoutine.IsRunning());
    EXPECT_EQ(hero.velocity, (engine::Vector3{3, 0, 0}));
    EXPECT_EQ(hero.ailment, StatusAilmentType::UNSPECIFIED);
}

TEST_F(MovementCommands, ATeleportWaitsInFixedTimeSpinsOutLandsHealedAndSpinsIn) {
    hero.hp = 10;
    hero.hpMax = 250;
    hero.velocity = {2, 0, 0};
    hero.facing = {1, 0, 0};
    // Moves the requested point by 1.5 along x, so landing at 5.5 instead of 4 proves that the
    // room's answer is used.
    dungeon->room->emptySpot = [](engine::Vector3 p) { return p + engine::Vector3{1.5f, 0, 0}; };
    // The caller stores the returned handle on the hero. Control is taken and the velocity zeroed
    // at once, before any engine step.
    hero.teleportRoutine = processor->executeCharacterSpecific(
        &hero, std::make_shared<CmdTeleportCharacter>(&hero, engine::Vector3{4, 0, 4}, 0.5f), 0);
    ASSERT_TRUE(hero.teleportRoutine.IsRunning());
    EXPECT_TRUE(hero.externallyControlled);
    EXPECT_EQ(hero.velocity, engine::Vector3::Zero());
    EXPECT_EQ(hero.facing, (engine::Vector3{1, 0, 0})) << "the facing is kept";

    // Stops as soon as the teleport clears its handle; the limit of 60 frames keeps a stuck
    // routine from hanging the test.
    for (int i = 0; i < 60 && hero.teleportRoutine.HasValue(); ++i) engine.Step(kFrame);
    ASSERT_EQ(log.size(), 2u);
    // A prefix match, because the logged time has six decimals and may lie slightly past the 0.5
    // wait. Hp is still 10 here and reaches the maximum of 250 only by the second event.
    EXPECT_EQ(log[0].rfind("pre-teleport at 0.5", 0), 0u) << log[0];
    EXPECT_NE(log[0].find("hp 10"), std::string::npos);
    EXPECT_EQ(log[1], "teleported hp " + std::to_string(250.0));
    EXPECT_EQ(hero.Object()->transform()->position(), (engine::Vector3{5.5f, 0, 4}));
    // The room is asked once, about the requested point and not the shifted one.
    ASSERT_EQ(dungeon->room->emptySpotQueries.size(), 1u);
    const auto& query = dungeon->room->emptySpotQueries[0];
    EXPECT_EQ(query.point, (engine::Vector3{4, 0, 4}));
    EXPECT_FLOAT_EQ(query.radius, 1);
    EXPECT_FLOAT_EQ(query.step, 1);
    EXPECT_FLOAT_EQ(query.maxDistance, 6);
    // Two spins, one before and one after the jump: the first accelerates and the second slows
    // down.
    ASSERT_EQ(hero.spins.size(), 2u);
    EXPECT_EQ(hero.spins[0].count, 1);
    EXPECT_FLOAT_EQ(hero.spins[0].duration, 0.2f);
    EXPECT_EQ(hero.spins[0].easing, Easing::Function::IN_CUBIC);
    EXPECT_EQ(hero.spins[1].easing, Easing::Function::OUT_CUBIC);
    EXPECT_FALSE(hero.externallyControlled);
    EXPECT_FALSE(hero.teleportRoutine.HasValue()) << "the teleport clears its own handle";
}

// The stun arrives one frame into a wait of 1.0, before any spin or move. Stepping goes on
// afterwards, so the checks cover later frames as well as the moment of the stop.
TEST_F(MovementCommands, AnInterruptedTeleportEndsWhereItWas) {
    hero.teleportRoutine = processor->executeCharacterSpecific(
        &hero, std::make_shared<CmdTeleportCharacter>(&hero, engine::Vector3{4, 0, 4}, 1.0f), 0);
    engine.Step(kFrame);
    CmdSetCharacterStatusAilment::ExecuteStatic(&hero, StatusAilmentType::Stun);
    for (int i = 0; i < 60; ++i) engine.Step(kFrame);
    EXPECT_EQ(hero.Object()->transform()->position(), engine::Vector3::Zero());
    EXPECT_FALSE(hero.externallyControlled);
    EXPECT_TRUE(hero.spins.empty());
}

} // namespace
