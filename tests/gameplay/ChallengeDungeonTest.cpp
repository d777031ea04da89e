/*
 * Runs the challenge-dungeon command against a server fixture and checks which requests go out,
 * which code comes back on the event bus, and which calls reach the interrupt store and the
 * transition controller. The fixture puts recording doubles into the global binders; a run test
 * seeds the user's challenge row, executes the command through the processor and steps until the
 * returned handle stops running. The recorded lists are compared after that, because the command
 * may still be waiting for the server when execute returns. The last test only constructs commands
 * and looks at the loadout they pick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/context/AppContext.h"
#include "engine/GameObject.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gamedata/user/UserMyset.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"
#include "gameplay/commands/run/CmdChallengeDungeon.h"
#include "gameplay/commands/CommandProcessor.h"
#include "gameplay/events/EventBus.h"
#include "server/ApiFixture.h"
#include "support/LogCapture.h"
#include "ui/Binder.h"
#include "game_server/accounts/GameAccount.h"
#include "ui/IDungeonTransitionController.h"

using namespace api_test;

namespace {

// Keeps all calls in one list, so their order can be checked as well as their presence. The file
// is only a flag here: saving or deleting does not change fileExists, so a test sets it by hand.
class RecordingStore final : public GameLogic::IDungeonInterruptSystem {
public:
    void SaveDungeonInterruptData() override { calls.push_back("save"); }
    void SaveActionHistory() override { calls.push_back("save history"); }
    void LoadDungeonInterruptData() override { calls.push_back("load"); }
    void DeleteDungeonInterruptData() override { calls.push_back("delete"); }
    bool ExistDungeonInterruptData() const override { return fileExists; }
    void UpdateGameplayData() override {}
    void SetInterruptDataGameStart(bool mark) override { calls.push_back(mark ? "mark" : "unmark"); }
    bool IsInterruptDataGameStart() const override { return false; }
    bool fileExists = false;
    std::vector<std::string> calls;
};

class RecordingTransition final : public AppPlayerView::IDungeonTransitionController {
public:
    void StartTransition(bool enter) override { starts.push_back(enter); }
    void FinishTransition() override {}
    bool IsFinishTransitionComplete() const override { return true; }
    std::vector<bool> starts;
};

class ChallengeDungeon : public ApiFixture {
protected:
    ChallengeDungeon() {
        GameLogic::Binder::SetCommandProcessor(std::make_shared<GameLogic::CommandProcessor>(app));
        GameLogic::Binder::SetEventBus(bus);
        GameLogic::Binder::SetDungeonInterruptSystem(store);
        AppPlayerView::Binder::SetDungeonTransitionController(transition);
        // Each event appends its code, so comparing with {0} checks both the value and that it was
        // told exactly once.
        bus->SubscribeChallengeDungeon(
            GameLogic::Events::ChallengeDungeon::Keyed(this, nullptr, [this](int code) { codes.push_back(code); }));
        // The server takes a challenge only with a Myset the account holds.
        server->WithAccount([](game_server::GameAccount& account) {
            // Replaces the whole table with one row. The new-run test passes loadout 2 to match
            // it; the resume test sends no challenge and the refusal test has its answer injected,
            // so those two can pass 1.
            account.Tables["Mysets"] =
                boost::json::array{boost::json::object{{"Id", 2}, {"MysetId", 2}, {"UnitId", 1}}};
        });
    }
    ~ChallengeDungeon() override {
        GameLogic::Binder::SetCommandProcessor(nullptr);
        GameLogic::Binder::SetEventBus(nullptr);
        GameLogic::Binder::SetDungeonInterruptSystem(nullptr);
    }
    // Call this before executing the command: IsChallenge decides the branch, 1 for a run to
    // resume and 0 for one to open.
    void RunInProgress(bool inProgress) {
        auto row = std::make_shared<GameLogic::UserChallengeDungeon::Data>();
        row->DungeonId = 2;
        row->Floor = 14;
        row->IsChallenge = inProgress ? 1 : 0;
        user->UserChallengeDungeons->Import({row});
    }
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& r : server->Requests()) paths.push_back(r.path);
        return paths;
    }
    bool Finished(engine::RoutineHandle& command) {
        return StepUntil([&] { return !command.IsRunning(); });
    }

    App::AppContext* app = engine::GameObject::Create("AppContext")->AddComponent<App::AppContext>();
    GameLogic::EventBus* bus = engine::GameObject::Create("EventBus")->AddComponent<GameLogic::EventBus>();
    std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
    std::shared_ptr<RecordingTransition> transition = std::make_shared<RecordingTransition>();
    std::vector<int> codes;
};

TEST_F(ChallengeDungeon, ANewRunIsOpenedWithTheLoadoutAfterTheProgressCheck) {
    RunInProgress(false);
    engine::RoutineHandle command =
        GameLogic::Binder::CommandProcessor()->execute(std::make_shared<GameLogic::CmdChallengeDungeon>(1, 2), 0);
    ASSERT_TRUE(Finished(command));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"Dungeon", "Dungeon/Challenge"}));
    const auto requests = server->Requests();
    EXPECT_EQ(requests[1].fields,
              (std::vector<std::pair<std::string, std::string>>{{"DungeonId", "1"}, {"MysetId", "2"}}));
    EXPECT_EQ(codes, std::vector<int>{0});
    // The old data is deleted before the start mark is cleared, and nothing is loaded or saved on
    // this path.
    EXPECT_EQ(store->calls, (std::vector<std::string>{"delete", "unmark"}));
    EXPECT_EQ(transition->starts, std::vector<bool>{true});
    // The reply's challenge row is the user's now.
    EXPECT_TRUE(user->UserChallengeDungeons->GetData()->IsChallenging());
}

TEST_F(ChallengeDungeon, ARunInProgressResumesWithoutAChallenge) {
    // Both passes share one fixture, so the request log, codes and store calls are emptied first;
    // otherwise the second pass would also see the entries of the first.
    for (const bool fileExists : {true, false}) {
        SCOPED_TRACE(fileExists ? "with the unfinished-run file" : "without it");
        server->ClearRequests();
        codes.clear();
        store->calls.clear();
        store->fileExists = fileExists;
        RunInProgress(true);
        engine::RoutineHandle command =
            GameLogic::Binder::CommandProcessor()->execute(std::make_shared<GameLogic::CmdChallengeDungeon>(0, 1), 0);
        ASSERT_TRUE(Finished(command));
        EXPECT_EQ(Paths(), std::vector<std::string>{"Dungeon"});
        EXPECT_EQ(codes, std::vector<int>{0});
        // Only the load depends on the file; the start mark is set either way.
        EXPECT_EQ(store->calls,
                  fileExists ? (std::vector<std::string>{"load", "mark"}) : (std::vector<std::string>{"mark"}));
    }
}

TEST_F(ChallengeDungeon, ARefusedChallengeReportsTheServersCode) {
    RunInProgress(false);
    // The fault is tied to the challenge path, so the progress check before it is still answered
    // normally.
    server->AddFault(
        {.kind = game_server::GameServer::FaultKind::ErrorCode, .path = "Dungeon/Challenge", .code = 107001});
    engine::RoutineHandle command =
        GameLogic::Binder::CommandProcessor()->execute(std::make_shared<GameLogic::CmdChallengeDungeon>(1, 1), 0);
    // A refusal pauses the connector instead of ending the command, so no code has reached the
    // subscribers at this point.
    ASSERT_TRUE(StepUntil([&] { return connector->IsPause(); }));
    EXPECT_EQ(events->lines.size(), 1u);
    EXPECT_TRUE(codes.empty());
    // The error dialog answers by failing the queue.
    Bus().ErrorEndConnect(107001);
    ASSERT_TRUE(Finished(command));
    EXPECT_EQ(codes, std::vector<int>{107001});
    EXPECT_TRUE(transition->starts.empty());
    // The delete comes before the challenge is sent, while the unmark and the transition seen in
    // the new-run test are not reached after a refusal.
    EXPECT_EQ(store->calls, std::vector<std::string>{"delete"});
}

TEST_F(ChallengeDungeon, TheMainLoadoutIsTakenAndLoadoutOneStandsInForNone) {
    LogCapture logs;
    EXPECT_EQ(GameLogic::CmdChallengeDungeon(1).MysetId(), 1);
    EXPECT_TRUE(logs.Contains("IsMainフラグ が true の UserMyset が無いぞ！ \n とりあえず 1 を選択しておくぞ！"));

    auto main = std::make_shared<GameLogic::UserMyset::Data>();
    // Id and MysetId differ, so the expected 3 shows that the loadout number is taken and not the
    // row's key.
    main->Id = 7;
    main->MysetId = 3;
    main->IsMain = true;
    user->UserMysets->Import({main});
    logs.Clear();
    EXPECT_EQ(GameLogic::CmdChallengeDungeon(1).MysetId(), 3);
    EXPECT_FALSE(logs.Contains("IsMainフラグ"));
}

} // namespace
