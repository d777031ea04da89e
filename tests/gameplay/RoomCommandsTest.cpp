/*
 * Runs the room and floor commands on a real engine, command processor and event bus, with the
 * systems around them replaced by small recording doubles. A test starts a command, which may do
 * its first part before the call returns, then steps frames until the command's routine handle
 * ends. What happened is read back from the room's list of steps, the death system's list of kills
 * and the fixture's list of events, the last two stamped with the frame number. The order of steps
 * and the frame they fall on are both part of what is checked, so an added wait in a command can
 * break a test even when its effects stay the same.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/context/AppContext.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/GameplayTestDoubles.h"
#include "gameplay/IActionHistorySystem.h"
#include "gameplay/systems/IBackgroundRewardSystem.h"
#include "gameplay/systems/IDeathSystem.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"
#include "gameplay/commands/run/CmdChangeGameplayState.h"
#include "gameplay/commands/run/CmdCleanupRoom.h"
#include "gameplay/commands/run/CmdCompleteRoom.h"
#include "gameplay/commands/run/CmdDungeonRestart.h"
#include "gameplay/commands/run/CmdEndGameplay.h"
#include "gameplay/commands/run/CmdLoadRoom.h"
#include "gameplay/commands/CommandProcessor.h"
#include "gameplay/events/EventBus.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using namespace gameplay_test;

namespace {

// Dead bodies wait `pending` frames before the queue reads empty.
class CountingDeathSystem final : public engine::Component, public IDeathSystem {
public:
    // Keeps the kind of kill together with the frame it came in, for example "instant@12", so one
    // string comparison covers both.
    void killAllNonPersistentCharacters(bool instant) override {
        kills.push_back(std::string(instant ? "instant" : "timed") + "@" + std::to_string(engine::Time::frameCount()));
    }
    bool allQueuedCharactersDestroyed() const override { return pending == 0; }
    void killCharacter(ICharacterInstance*, ICharacterInstance*, bool) override {}
    std::vector<std::string> kills;
    int pending = 0;

protected:
    void Update() override {
        // Runs once per frame as a component update, so a test that sets `pending` to 3 has to
        // step three frames before the queue reads empty.
        if (pending > 0) --pending;
    }
};

class HeldHistory final : public engine::Component, public IActionHistorySystem {
public:
    bool CanApiRequest() const override { return canSend; }
    void ApiRequest(bool retry, std::function<void()> succeeded) override {
        retries.push_back(retry);
        // The success callback is kept and not called, which lets a test look at the state between
        // request and reply and then play the reply by calling it. A second request would
        // overwrite the one held.
        pendingSuccess = std::move(succeeded);
    }
    void KillCount(ICharacterInstance*) override {}
    void Clear() override {}
    void AddAdRewardEnemyCount() override {}
    // Has nothing pending to send, so the continuation runs at once, inside the call.
    void SendPendingThen(std::function<void()> then) override { then(); }
    void SetSyncListener(SyncListener) override {}
    std::vector<DungeonInterruptData::SystemData> GetSystemDataList() override { return {}; }
    void SetSystemDataList(const std::vector<DungeonInterruptData::SystemData>&) override {}
    bool canSend = false;
    std::vector<bool> retries;
    std::function<void()> pendingSuccess;
};

class CountingReward final : public engine::Component, public IBackgroundRewardSystem {
public:
    void ReceiveReward() override { ++received; }
    // Both overloads add to the same counter, so the tests see how often a reward was paid but not
    // which form was used.
    void ReceiveReward(int) override { ++received; }
    int received = 0;
};

class MarkStore final : public IDungeonInterruptSystem {
public:
    void SaveDungeonInterruptData() override {}
    void SaveActionHistory() override {}
    void LoadDungeonInterruptData() override {}
    void DeleteDungeonInterruptData() override {}
    bool ExistDungeonInterruptData() const override { return false; }
    void UpdateGameplayData() override {}
    void SetInterruptDataGameStart(bool mark) override { gameStart = mark; }
    bool IsInterruptDataGameStart() const override { return gameStart; }
    bool gameStart = false;
};

// Members are built in the order they are declared, so the engine has to come first: the
// initialisers below it create game objects. The three raw pointers refer to components on those
// objects, and the fixture does not delete them.
struct RoomCommands : ::testing::Test {
    engine::Engine engine;
    App::AppContext* app = engine::GameObject::Create("AppContext")->AddComponent<App::AppContext>();
    EventBus* bus = engine::GameObject::Create("EventBus")->AddComponent<EventBus>();
    std::shared_ptr<ManualStopwatch> stopwatch = std::make_shared<ManualStopwatch>();
    CountingDeathSystem* death = engine::GameObject::Create("DeathSystem")->AddComponent<CountingDeathSystem>();
    std::shared_ptr<GameState> state = std::make_shared<GameState>();
    std::shared_ptr<FakeDungeon> dungeon = std::make_shared<FakeDungeon>();
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
    std::shared_ptr<FakeCharacter> hero = std::make_shared<FakeCharacter>("Hero");
    std::vector<std::string> events;

    RoomCommands() {
        // A room scene load removes everything else.
        for (engine::GameObject* o : {app->gameObject(), bus->gameObject(), death->gameObject(), hero->Object()})
            engine::GameObject::DontDestroyOnLoad(o);
        // Handler time is read from a stopwatch that moves only when a test moves it, so how a
        // queue is spread over frames does not depend on the machine's speed.
        bus->SetFrameStopwatch(stopwatch);
        Binder::SetCommandProcessor(std::make_shared<CommandProcessor>(app));
        Binder::SetEventBus(bus);
        Binder::SetDeathSystem(death);
        player->hero = hero.get();
        hero->playerCharacter = true;
        dungeon->player = player;
        state->Player = player;
        state->ActiveDungeon = dungeon;
        // The hero is listed both as a persistent character of the run and as a character of the
        // room, so a room change has a persistent character to deal with.
        state->PersistentCharacters.push_back(hero);
        dungeon->room->characters.push_back(hero);
        Binder::SetGameState(state);
        // State changes are stored as "NAME@frame" with the new state only; the previous one is
        // ignored.
        bus->SubscribeGameplayStateChanged(
            Events::GameplayStateChanged::Keyed(&events, "state", [this](GameplayState, GameplayState now) {
                events.push_back(std::string(GameplayStateName(now)) + "@" +
                                 std::to_string(engine::Time::frameCount()));
            }));
        // An event raised for a dungeon other than the fixture's is stored under a different name,
        // so a test that looks for "GameplayEnded@" also checks the argument.
        bus->SubscribeGameplayEnded(Events::GameplayEnded::Keyed(&events, "ended", [this](IActiveDungeon* d) {
            events.push_back(std::string(d == dungeon.get() ? "GameplayEnded" : "GameplayEnded(other)") + "@" +
                             std::to_string(engine::Time::frameCount()));
        }));
    }
    // Binder is global and holds pointers into this fixture, so it is emptied before the members
    // go and the next test starts with nothing bound.
    ~RoomCommands() override { Binder::ClearAll(); }

    // The command begins inside execute, so its immediate effects can be checked as soon as this
    // returns, before any frame is stepped.
    engine::RoutineHandle Run(std::shared_ptr<ICommand> command) {
        return Binder::CommandProcessor()->execute(std::move(command), 0);
    }
    // Frames stepped until the handle reads ended (at most a limit).
    int FramesUntilDone(engine::RoutineHandle& handle, int limit = 100) {
        // A command that finished inside execute gives 0. One that hangs gives the limit, so a
        // broken wait shows up as a wrong number and not as a test that does not end.
        int frames = 0;
        while (handle.IsRunning() && frames < limit) {
            engine.Step(kFrame);
            ++frames;
        }
        return frames;
    }
};

TEST_F(RoomCommands, LoadingARoomCleansTheOldOneThenRunsTheStepsOnTheirFrames) {
    struct Case {
        bool seamless;
        std::vector<std::string> steps;
        int frames;
    };
    // Only the full load detaches the old scene, binds the new one, refills the layout markers,
    // scans navigation and adds the persistent characters, and it takes nine frames. The seamless
    // load stays in the same scene and needs three.
    const std::vector<Case> cases{
        {false,
         {"destroyAllDungeonBoosts", "destroyAllProjectiles", "resetFloorFlags", "detach", "bindScene",
          "loadLayout Layout007_1", "refillCharacterSpawnpoints", "refillLayoutMarkers", "scanNavigationGraph",
          "addPersistentCharacters"},
         9},
        {true,
         {"destroyAllDungeonBoosts", "destroyAllProjectiles", "resetFloorFlags", "loadLayout Layout007_1",
          "refillCharacterSpawnpoints"},
         3},
    };
    int built = 0;
    // The builder counts how often the scene is really loaded: once for the full load, not at all
    // for the seamless one. It refers to the local counter, so the registration is cleared at the
    // end of the test.
    engine::Scenes::Register("Layout007", [&built] { ++built; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seamless ? "seamless" : "new scene");
        // Both cases share one room, so the first case's steps have to be dropped before the
        // second is compared.
        dungeon->room->steps.clear();
        built = 0;
        engine::RoutineHandle load = Run(std::make_shared<CmdLoadRoom>(c.seamless));
        EXPECT_EQ(FramesUntilDone(load), c.frames);
        EXPECT_EQ(dungeon->room->steps, c.steps);
        EXPECT_EQ(built, c.seamless ? 0 : 1);
        ASSERT_FALSE(death->kills.empty());
        EXPECT_TRUE(death->kills.back().starts_with("instant"));
    }
    engine::Scenes::Clear();
}

TEST_F(RoomCommands, CleanupKillsOnlyAfterQueuedKillsAndResetsOnlyWhenTheDeadAreGone) {
    // Two kill handlers of 3 ms each spread one queued kill over two frames.
    for (const char* name : {"a", "b"})
        bus->SubscribeCharacterKilled(Events::CharacterKilled::Keyed(
            &events, name, [this](ICharacterInstance*, ICharacterInstance*) { stopwatch->now += 3; }));
    FakeCharacter monster("Monster");
    bus->CharacterKilled_Queued(&monster, nullptr);
    // This frame runs only the first of the two kill handlers, because its 3 ms use up the time
    // the bus allows itself. The kill is then half delivered, which is the situation the cleanup
    // has to wait out.
    engine.Step(kFrame);
    ASSERT_TRUE(bus->ProcessingQueuedEvents());
    // Set after the step above, so that frame's update does not already count it down.
    death->pending = 3;

    const int start = engine::Time::frameCount();
    engine::RoutineHandle cleanup = Run(std::make_shared<CmdCleanupRoom>(dungeon->room.get(), false));
    // The command has started by now, yet it has not killed anything, as the bus is still busy
    // with the queue.
    EXPECT_TRUE(death->kills.empty());
    FramesUntilDone(cleanup);
    ASSERT_EQ(death->kills.size(), 1u);
    // The kill waits for the frame in which the bus finds its queue empty.
    EXPECT_EQ(death->kills[0], "instant@" + std::to_string(start + 2));
    EXPECT_EQ(dungeon->room->steps, (std::vector<std::string>{"destroyAllDungeonBoosts", "destroyAllProjectiles",
                                                              "resetFloorFlags", "detach"}));
    // The cleanup did not end while bodies were still waiting; all three frames of the countdown
    // went by first.
    EXPECT_EQ(death->pending, 0);
}

TEST_F(RoomCommands, EndingAFloorParksTheHeroUnlessSeamlessAndRaisesGameplayEndedLast) {
    for (const bool seamless : {false, true}) {
        SCOPED_TRACE(seamless ? "seamless" : "not seamless");
        events.clear();
        dungeon->room->steps.clear();
        // The loop reuses one hero and one room, so whatever a pass can change is set again here.
        // The position is away from the origin so that a move to the parking place can be seen.
        hero->dead = true;
        hero->runtimeDataResets = 0;
        hero->Object()->transform()->SetPosition({4, 0, 2});
        // Starting from another state makes the step to ENDED a real change.
        dungeon->current = GameplayState::END_CEREMONY;

        engine::RoutineHandle end = Run(std::make_shared<CmdEndGameplay>(dungeon, seamless));
        // Only the state change is raised inside execute; GameplayEnded follows once the frames
        // below have run.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_TRUE(events[0].starts_with("ENDED@"));
        FramesUntilDone(end);
        EXPECT_EQ(dungeon->seamless, seamless);
        EXPECT_EQ(hero->runtimeDataResets, seamless ? 0 : 1);
        // Compares two truth values, so it checks both directions: the seamless end must leave the
        // hero at (4, 0, 2) and the other end must move it away.
        EXPECT_EQ(hero->Object()->transform()->position() == engine::Vector3(4, 0, 2), seamless);
        // The room's last step shows how far the cleanup went. A seamless end stops after the
        // floor flags and keeps the scene attached.
        EXPECT_EQ(dungeon->room->steps.back(), seamless ? "resetFloorFlags" : "detach");
        ASSERT_EQ(events.size(), 2u);
        EXPECT_TRUE(events[1].starts_with("GameplayEnded@"));
    }
}

TEST_F(RoomCommands, TextFormsTakeTheirDefaults) {
    LogCapture logs;
    Run(std::make_shared<CmdChangeGameplayState>(std::vector<std::string>{"BOSS_START"}));
    EXPECT_EQ(dungeon->current, GameplayState::BOSS_START);
    // State names must match the enumerator's spelling exactly. An unknown name is logged and a
    // missing one is accepted, and in both cases the state stays where it was.
    Run(std::make_shared<CmdChangeGameplayState>(std::vector<std::string>{"BossStart"}));
    Run(std::make_shared<CmdChangeGameplayState>(std::vector<std::string>{}));
    EXPECT_EQ(dungeon->current, GameplayState::BOSS_START);
    EXPECT_TRUE(logs.Contains("no gameplay state named \"BossStart\""));

    dungeon->current = GameplayState::ACTION;
    // A count other than 0 is needed here, or the reset by the command could not be seen.
    player->minionKills = 20;
    // The text given does not choose the end condition: even with "FAIL" the room ends with
    // COMPLETION.
    Run(std::make_shared<CmdCompleteRoom>(std::vector<std::string>{"FAIL"}));
    EXPECT_EQ(dungeon->room->endCondition, RoomEndCondition::COMPLETION);
    EXPECT_EQ(player->minionKills, 0);

    events.clear();
    // The text form does not read its argument as the seamless flag. Even with "true" the floor
    // ends the full way, which the hero's single runtime reset confirms.
    engine::RoutineHandle end = Run(std::make_shared<CmdEndGameplay>(std::vector<std::string>{"true"}));
    FramesUntilDone(end);
    EXPECT_FALSE(dungeon->seamless);
    EXPECT_EQ(hero->runtimeDataResets, 1);
    EXPECT_TRUE(events.back().starts_with("GameplayEnded@"));
}

TEST_F(RoomCommands, ARestartSendsTheHistoryBeforeItClearsTheMarkAndPaysTheOfflineReward) {
    auto* history = engine::GameObject::Create("History")->AddComponent<HeldHistory>();
    auto* reward = engine::GameObject::Create("Reward")->AddComponent<CountingReward>();
    auto store = std::make_shared<MarkStore>();
    Binder::SetActionHistorySystem(history);
    Binder::SetBackgroundRewardSystem(reward);
    Binder::SetDungeonInterruptSystem(store);

    struct Case {
        const char* name;
        bool isTransition, mark, canSend;
        size_t sends;
        int rewardsBeforeReply;
    };
    // A restart goes ahead when it is not from a transition or when the mark is set. It then sends
    // the history if that can be sent, and otherwise clears the mark and pays at once. So the
    // first case does nothing, the second and fourth wait for a reply, and the third pays
    // immediately.
    const Case cases[] = {
        {"floor start of a new run", true, false, true, 0, 0},
        {"resumed run with records", true, true, true, 1, 0},
        {"resumed run with nothing to send", true, true, false, 0, 1},
        {"not from a transition", false, false, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        history->retries.clear();
        // Without this a callback left from an earlier case could be taken for a request of the
        // current one.
        history->pendingSuccess = nullptr;
        history->canSend = c.canSend;
        reward->received = 0;
        store->gameStart = c.mark;
        Run(std::make_shared<CmdDungeonRestart>(c.isTransition));
        ASSERT_EQ(history->retries.size(), c.sends);
        if (c.sends) {
            // The history is sent with the retry flag set.
            EXPECT_TRUE(history->retries[0]);
        }
        EXPECT_EQ(reward->received, c.rewardsBeforeReply);
        if (c.rewardsBeforeReply) {
            EXPECT_FALSE(store->gameStart);
        }
        if (!history->pendingSuccess) continue;
        EXPECT_EQ(store->gameStart, c.mark) << "the mark stays until the send succeeds";
        // Plays the server's success. The mark is cleared and the reward paid only now, and the
        // count of 1 shows that it is paid once.
        history->pendingSuccess();
        EXPECT_FALSE(store->gameStart);
        EXPECT_EQ(reward->received, 1);
    }
}

TEST_F(RoomCommands, ARestartWaitsForTheGameState) {
    auto* reward = engine::GameObject::Create("Reward")->AddComponent<CountingReward>();
    Binder::SetBackgroundRewardSystem(reward);
    // Removes only Binder's reference; the fixture's own pointer keeps the game state alive so it
    // can be bound again below.
    Binder::SetGameState(nullptr);
    engine::RoutineHandle restart = Run(std::make_shared<CmdDungeonRestart>(false));
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(reward->received, 0);
    Binder::SetGameState(state);
    // One frame after the state is back is enough. No history system is bound in this test, so the
    // reward comes straight away without a request.
    engine.Step(kFrame);
    EXPECT_EQ(reward->received, 1);
    EXPECT_FALSE(restart.IsRunning());
}

} // namespace
