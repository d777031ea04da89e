/*
 * Drives the gameplay state machine through the real engine loop and checks when a floor ends and
 * what its completion does. RunScene builds the engine, binds the doubles through Binder and
 * requests phase changes through the command processor. Scripted actions alter the fakes inside
 * physics steps, and the machine's ACTION state then tests the dungeon's completion rule. Results
 * are read from the shared event list, the recording systems and the public fields of the fakes.
 * The scene has to be bound before a phase is requested, and scripts must be queued before the
 * steps they name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/context/AppContext.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/state/GameplayActionState.h"
#include "gameplay/state/GameplayStateMachine.h"
#include "gameplay/GameplayTestDoubles.h"
#include "gameplay/systems/IDeathSystem.h"
#include "gameplay/systems/ILotterySystem.h"
#include "gameplay/commands/run/CmdChangeGameplayState.h"
#include "gameplay/commands/combat/CmdInterruptCharacter.h"
#include "gameplay/commands/CommandProcessor.h"
#include "gameplay/events/EventBus.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using namespace gameplay_test;

namespace {

// Reads the step count of the engine that is current, so an Engine must be alive. The count is
// already 1 inside the first physics step, which is why a script numbered from 1 makes its
// twentieth kill at step 20.
int64_t FixedStep() { return engine::Engine::Current()->Time().fixedStepCount; }

// Stands in for the simulation: runs a script of changes at given physics steps, in its fixed
// update (before the routines that wait for that step).
class ScriptedSimulation final : public engine::Component {
public:
    std::multimap<int64_t, std::function<void()>> script;

protected:
    void FixedUpdate() override {
        // A multimap keeps entries with equal keys in insertion order. With a kill and a death
        // both queued for step 20, the one queued first runs first, and both have run before the
        // completion check looks at that step.
        auto [first, last] = script.equal_range(FixedStep());
        for (auto it = first; it != last; ++it) it->second();
    }
};

// Keeps only the flag of the call that clears the monsters, so a test can check both how often it
// came and with which value. It reports its queue as destroyed at once, so nothing has to wait for
// deaths to play out.
class RecordingDeathSystem final : public engine::Component, public IDeathSystem {
public:
    void killAllNonPersistentCharacters(bool instant) override { kills.push_back(instant); }
    bool allQueuedCharactersDestroyed() const override { return true; }
    void killCharacter(ICharacterInstance*, ICharacterInstance*, bool) override {}
    std::vector<bool> kills;
};

// Notes the arguments of the award call and grants nothing. The pointers are borrowed from the
// dungeon of the scene and are not owned here.
class RecordingLotterySystem final : public engine::Component, public ILotterySystem {
public:
    void AwardBossRewards(IActiveDungeon* d, const IDropEnemyGroup* group, DungeonDropType type) override {
        awards.push_back({d, group, type});
    }
    double CalcurateCoinReward(int) const override { return 0; }
    struct Award {
        IActiveDungeon* dungeon;
        const IDropEnemyGroup* group;
        DungeonDropType type;
    };
    std::vector<Award> awards;
};

// One run on the real frame loop: the bus, the processor, the state machine and a scripted
// simulation.
struct RunScene {
    // Declared first on purpose: the initializers below create game objects, which need a running
    // engine, and reverse destruction order lets the engine outlive the other members.
    engine::Engine engine;
    App::AppContext* app = engine::GameObject::Create("AppContext")->AddComponent<App::AppContext>();
    EventBus* bus = engine::GameObject::Create("EventBus")->AddComponent<EventBus>();
    std::shared_ptr<GameState> state = std::make_shared<GameState>();
    std::shared_ptr<FakeDungeon> dungeon = std::make_shared<FakeDungeon>();
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
    std::shared_ptr<FakeCharacter> hero = std::make_shared<FakeCharacter>("Hero");
    ScriptedSimulation* simulation = engine::GameObject::Create("Simulation")->AddComponent<ScriptedSimulation>();
    RecordingDeathSystem* death = engine::GameObject::Create("Death")->AddComponent<RecordingDeathSystem>();
    RecordingLotterySystem* lottery = engine::GameObject::Create("Lottery")->AddComponent<RecordingLotterySystem>();
    GameplayStateMachine* machine = nullptr;
    std::vector<std::string> events;

    RunScene() {
        Binder::SetCommandProcessor(std::make_shared<CommandProcessor>(app));
        Binder::SetEventBus(bus);
        Binder::SetDeathSystem(death);
        Binder::SetLotterySystem(lottery);
        hero->playerCharacter = true;
        // The player keeps a bare pointer; the scene's own shared pointer and the persistent list
        // keep the hero alive.
        player->hero = hero.get();
        dungeon->player = player;
        state->Player = player;
        state->ActiveDungeon = dungeon;
        state->PersistentCharacters.push_back(hero);
        Binder::SetGameState(state);
        // Created after the bus, the systems and the state are bound, so whatever it looks up in
        // Binder is already there.
        machine = engine::GameObject::Create("GameplayStateMachine")->AddComponent<GameplayStateMachine>();
        Binder::SetGameplayStateMachine(machine);
        // The two subscriptions write to one list, so a test can compare the order of the phase
        // change and the completion as well as their content.
        bus->SubscribeRoomCompleted(Events::RoomCompleted::Keyed(&events, "room", [this](IRoom* room) {
            events.push_back(std::string("RoomCompleted ") +
                             (room->EndCondition() == RoomEndCondition::FAIL ? "FAIL" : "COMPLETION") + " @step" +
                             std::to_string(FixedStep()));
        }));
        bus->SubscribeGameplayStateChanged(
            Events::GameplayStateChanged::Keyed(&events, "phase", [this](GameplayState a, GameplayState b) {
                events.push_back(std::string(GameplayStateName(a)) + ">" + std::string(GameplayStateName(b)));
            }));
    }
    // Runs before the members are destroyed, so Binder holds no pointer to the scene's objects
    // while they go away, and the next scene starts with nothing bound.
    ~RunScene() { Binder::ClearAll(); }

    // Takes effect before it returns. On entering ACTION the rule is also tested at once, so a
    // floor whose rule already holds completes inside this call, without a physics step.
    void Change(GameplayState s) {
        Binder::CommandProcessor()->execute(std::make_shared<CmdChangeGameplayState>(s, 0.0f), 0);
    }
    // One frame of 0.04 s: exactly one physics step.
    void Steps(int n) { engine.StepFrames(n, 0.04); }
    // The cast is unchecked and relies on the machine keeping a GameplayActionState under ACTION.
    GameplayActionState* Action() const {
        return static_cast<GameplayActionState*>(machine->StateOf(GameplayState::ACTION));
    }
    // A minion kill per physics step from the first, counted like the kill command does.
    void KillOnePerStep(int from, int to) {
        // Both ends are included: 1 to 30 brings the twentieth kill on step 20, and 3 to 22 brings
        // it on step 22. This only queues the kills; they happen as the steps run.
        for (int s = from; s <= to; ++s) simulation->script.emplace(s, [this] { player->minionKills++; });
    }
};

// Inheriting the scene gives a test body direct access to its members, with a new scene for each
// test. The table tests use plain TEST and another suite name, because GoogleTest does not allow
// TEST and TEST_F in one suite and they need a fresh scene per row.
struct GameplayStateMachineTest : ::testing::Test, RunScene {};

TEST_F(GameplayStateMachineTest, TheFirstPhaseChangeEntersTheMachineAndOnlyActionChecks) {
    EXPECT_EQ(machine->Fsm()->CurrentState(), nullptr);
    Change(GameplayState::START_CEREMONY_STEP1);
    ASSERT_TRUE(machine->Fsm()->CurrentState());
    EXPECT_EQ(machine->Fsm()->CurrentState()->Name(), "START_CEREMONY_STEP1");
    EXPECT_EQ(machine->Fsm()->CurrentState()->ID(), 1);
    EXPECT_EQ(dungeon->previous, GameplayState::UNDETERMINED);
    EXPECT_FALSE(Action()->CheckRunning());
    Change(GameplayState::ACTION);
    EXPECT_TRUE(Action()->CheckRunning());
    Change(GameplayState::WAITING);
    EXPECT_FALSE(Action()->CheckRunning());
    // UNDETERMINED is only the value before the first change; the machine has no state for it.
    EXPECT_EQ(machine->StateOf(GameplayState::UNDETERMINED), nullptr);
}

// The floor ends on the physics step that makes the rule true, with FAIL when the hero is dead
// on that step, whatever else happened on it.
TEST(GameplayStateMachineRun, TheFloorEndsOnTheStepItsRuleHolds) {
    struct Case {
        const char* name;
        int floor;
        std::function<void(RunScene&)> script;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"twentieth kill", 1, [](RunScene& f) { f.KillOnePerStep(1, 30); }, "RoomCompleted COMPLETION @step20"},
        {"hero dies with the twentieth kill", 2,
         [](RunScene& f) {
             f.KillOnePerStep(1, 30);
             // Queued after the kills, so on step 20 the kill count reaches 20 first and the hero
             // dies second. The result is still FAIL, since the check sees both.
             f.simulation->script.emplace(20, [&f] { f.hero->dead = true; });
         },
         "RoomCompleted FAIL @step20"},
        {"hero dies first", 4,
         [](RunScene& f) {
             f.KillOnePerStep(1, 30);
             f.simulation->script.emplace(7, [&f] { f.hero->dead = true; });
         },
         "RoomCompleted FAIL @step7"},
        {"boss floor needs the boss", 3,
         [](RunScene& f) {
             f.KillOnePerStep(1, 30);
             auto boss = std::make_shared<FakeCharacter>("Boss");
             boss->boss = true;
             // The flag and the living boss arrive in one action. With the flag alone the rule
             // would hold at once, as no living boss would be found. Floor 3 is a boss floor, so
             // the twentieth kill on step 20 ends nothing.
             f.simulation->script.emplace(25, [&f, boss] {
                 f.dungeon->room->mainBossSummoned = true;
                 f.dungeon->room->characters.push_back(boss);
             });
             f.simulation->script.emplace(33, [boss] { boss->dead = true; });
         },
         "RoomCompleted COMPLETION @step33"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunScene f;
        f.dungeon->floor = c.floor;
        c.script(f);
        f.Change(GameplayState::ACTION);
        // Drops the entry into ACTION, leaving only what the steps raise.
        f.events.clear();
        // Forty steps go past the latest expected end, step 33. The exact comparison below
        // therefore also proves that later kills raise no second completion.
        f.engine.StepFrames(40, 0.04);
        const std::vector<std::string> expected{"ACTION>ROOM_COMPLETION", c.expected};
        EXPECT_EQ(f.events, expected);
        EXPECT_TRUE(f.dungeon->room->completionTriggered);
        EXPECT_EQ(f.dungeon->current, GameplayState::ROOM_COMPLETION);
        EXPECT_FALSE(f.Action()->CheckRunning()) << "the check stays idle after the completion";
    }
}

TEST_F(GameplayStateMachineTest, ThePausedGameChecksNothing) {
    Change(GameplayState::ACTION);
    Steps(2);
    engine.SetTimeScale(0);
    // The rule holds from here on, so only a physics step is missing. Ten frames at time scale 0
    // run none: the completion comes on step 3, not step 13.
    player->minionKills = 20;
    events.clear();
    Steps(10);
    EXPECT_TRUE(events.empty());
    engine.SetTimeScale(1);
    Steps(1);
    EXPECT_EQ(events, (std::vector<std::string>{"ACTION>ROOM_COMPLETION", "RoomCompleted COMPLETION @step3"}));
}

TEST_F(GameplayStateMachineTest, RequestingTheCurrentPhaseKeepsTheCheckAndIsStillRaised) {
    LogCapture capture;
    Change(GameplayState::ACTION);
    // Comparing this pointer later shows that the machine stayed in the very same state object.
    const FiniteStateMachine::State* before = machine->Fsm()->CurrentState();
    Steps(2);
    events.clear();
    Change(GameplayState::ACTION);
    EXPECT_EQ(events, std::vector<std::string>{"ACTION>ACTION"}) << "other subscribers see a change to itself";
    EXPECT_EQ(dungeon->previous, GameplayState::ACTION);
    EXPECT_EQ(machine->Fsm()->CurrentState(), before);
    EXPECT_TRUE(capture.Contains("Trying to switch into same FSM state: ACTION"));
    EXPECT_TRUE(Action()->CheckRunning());

    // The check still ends the floor on the step its rule holds: it was not restarted.
    KillOnePerStep(3, 22);
    Steps(20);
    EXPECT_EQ(events.back(), "RoomCompleted COMPLETION @step22");
}

TEST_F(GameplayStateMachineTest, AMissingRoomOrDungeonIsWaitedOut) {
    // Keeps the room alive while the dungeon lets go of it, so the same one can be put back.
    auto room = dungeon->room;
    dungeon->room = nullptr;
    // Already above the limit of 20, so the floor would end at once if the room were there. Steps
    // 1 to 3 run without a room and 4 to 6 without a dungeon; step 7 is the first that can
    // complete.
    player->minionKills = 25;
    Change(GameplayState::ACTION);
    Steps(3);
    state->ActiveDungeon = nullptr;
    Steps(3);
    state->ActiveDungeon = dungeon;
    dungeon->room = room;
    Steps(1);
    EXPECT_EQ(events.back(), "RoomCompleted COMPLETION @step7");
}

// The completion's bookkeeping, by outcome and boss.
TEST(GameplayStateMachineRun, CompletionBookkeepingFollowsTheOutcome) {
    struct Case {
        bool heroDead;
        bool bossSummoned;
        bool killedMonsters;
        int paidRevives;
        bool awarded;
        bool lastBossFailed;
        int challengeFloor;
        int minionKills;
    };
    const std::vector<Case> cases{
        {false, false, true, 0, false, false, 6, 0},
        {true, false, false, -1, false, false, 0, 20},
        {false, true, true, 0, true, false, 6, 0},
        {true, true, false, -1, false, true, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.heroDead ? "dead" : "alive") + (c.bossSummoned ? ", boss" : ""));
        RunScene f;
        // Not a boss floor, so the rule rests on the kills or the dead hero in all four rows, and
        // mainBossSummoned influences the bookkeeping alone. A win moves the challenge floor to 5
        // + 1 = 6; a loss leaves it at 0.
        f.dungeon->floor = 5;
        f.dungeon->room->mainBossSummoned = c.bossSummoned;
        f.player->minionKills = 20;
        // Starts as the opposite of the expected value, so the check fails if the completion does
        // not write it.
        f.player->lastBossEncounterFailed = !c.lastBossFailed;
        f.hero->dead = c.heroDead;
        f.Change(GameplayState::ACTION);
        EXPECT_EQ(f.dungeon->room->endCondition, c.heroDead ? RoomEndCondition::FAIL : RoomEndCondition::COMPLETION);
        EXPECT_EQ(f.death->kills, c.killedMonsters ? std::vector<bool>{false} : std::vector<bool>{});
        // The fake starts at -1, so 0 means the completion reset the count and -1 means it left it
        // alone.
        EXPECT_EQ(f.dungeon->paidRevivesUsed, c.paidRevives);
        EXPECT_EQ(f.lottery->awards.size(), c.awarded ? 1u : 0u);
        if (c.bossSummoned) {
            EXPECT_EQ(f.player->lastBossEncounterFailed, c.lastBossFailed);
        }
        EXPECT_EQ(f.player->challengeFloor, c.challengeFloor);
        EXPECT_EQ(f.player->minionKills, c.minionKills);
    }
}

// The phase change interrupts every room character without stopping skills; the completion
// interrupts the persistent characters with their skills.
TEST_F(GameplayStateMachineTest, PhaseChangesInterruptTheCharacters) {
    auto monster = std::make_shared<FakeCharacter>("Monster");
    dungeon->room->characters = {monster, hero};
    // Never finishes by itself, so a routine found stopped was stopped by an interrupt.
    auto longRoutine = []() -> engine::Routine {
        for (;;) co_await engine::NextFrame{};
    };
    auto* body = monster->GetPhysicsBody();
    monster->attackRoutine = body->StartRoutine(longRoutine());
    monster->skillRoutines[SkillType::Whirlwind] = body->StartRoutine(longRoutine());
    monster->teleportRoutine = body->StartRoutine(longRoutine());
    monster->externallyControlled = true;
    hero->skillRoutines[SkillType::Huge] = hero->GetPhysicsBody()->StartRoutine(longRoutine());
    // Copies of the handles, because the interrupt with skills empties the map and the routine
    // could no longer be asked for there.
    engine::RoutineHandle monsterSkill = monster->skillRoutines[SkillType::Whirlwind];
    engine::RoutineHandle heroSkill = hero->skillRoutines[SkillType::Huge];

    std::vector<std::string> interrupts;
    bus->SubscribeCharacterInterrupted(
        Events::CharacterInterrupted::Keyed(&interrupts, "i", [&](ICharacterInstance* c, bool skills) {
            interrupts.push_back((c == hero.get() ? "hero" : "monster") + std::string(skills ? "+skills" : ""));
        }));
    Change(GameplayState::ACTION);
    EXPECT_EQ(interrupts, (std::vector<std::string>{"monster", "hero"}));
    EXPECT_FALSE(monster->attackRoutine.HasValue());
    EXPECT_FALSE(monster->teleportRoutine.HasValue());
    EXPECT_FALSE(monster->externallyControlled);
    EXPECT_TRUE(monsterSkill.IsRunning()) << "skills go on";

    interrupts.clear();
    player->minionKills = 20;
    Steps(1);
    // The change to ROOM_COMPLETION interrupts the two room characters first; the completion then
    // interrupts the hero again as a persistent character, this time with skills.
    EXPECT_EQ(interrupts, (std::vector<std::string>{"monster", "hero", "hero+skills"}));
    EXPECT_FALSE(heroSkill.IsRunning());
    EXPECT_TRUE(hero->skillRoutines.empty());
}

} // namespace
