/*
 * Runs the master-data sync component against a test game server and checks which tables it asks
 * for, what reaches the master in memory and which version list lands on disk. The fixture binds a
 * file system on a temporary folder, an event bus and a master, then creates the component, which
 * reads the saved list when it first runs. RunSync starts a download and steps the engine until
 * the end event or the failure action arrives. Between syncs a test changes versions or withholds
 * tables on the endpoints, so the next request shows how the saved list steers it.
 */
#include <gtest/gtest.h>

#include "server/ApiFixture.h"
#include "app/context/EventBus.h"
#include "app/storage/LocalFileSystem.h"
#include "game_server/endpoints/master/MasterEndpoints.h"
#include "gamedata/Master.h"
#include "gamedata/master/units/Unit.h"
#include "gamedata/master/equipment/Weapon.h"
#include "server/api/master/MasterApi.h"
#include "server/api/master/MasterApiResponse.h"
#include "server/api/master/MasterResponseParser.h"
#include "server/api/master/MasterVersionListApiResponse.h"
#include "server/content/MasterDownloadSystem.h"

using namespace api_test;
using App::MasterDownloadSystem;
using Kind = game_server::GameServer::FaultKind;

namespace {

class MasterSync : public ApiFixture {
protected:
    TempDir folder;
    std::shared_ptr<App::LocalFileSystem> files = std::make_shared<App::LocalFileSystem>(folder.Path());
    std::shared_ptr<App::EventBus> bus = std::make_shared<App::EventBus>();
    std::shared_ptr<GameLogic::Master> master;
    std::shared_ptr<game_server::MasterEndpoints> endpoints = game_server::MasterEndpoints::Register(server.Server());
    MasterDownloadSystem* sync = nullptr;
    // Running totals for a whole test, not per sync. ends counts the bus event and comes with
    // success, failed counts the action handed to Download, and succeeded rises only for syncs
    // that were given actions.
    int starts = 0, ends = 0, succeeded = 0, failed = 0;

    MasterSync() {
        App::Binder::SetLocalFileSystem(files);
        App::Binder::SetEventBus(bus);
        master = std::make_shared<GameLogic::Master>(files.get());
        GameLogic::Binder::SetMaster(master);
        bus->OnMasterDataDownloadStart().Subscribe([this] { ++starts; });
        bus->OnMasterDataDownloadEnd().Subscribe([this] { ++ends; });
        StartSync();
    }
    // The master got a bare pointer to files, which dies with the fixture, so the global binder
    // has to let go of it first.
    ~MasterSync() override { GameLogic::Binder::SetMaster(nullptr); }

    // A new sync component, as at a launch; it reads the saved list when it first runs.
    void StartSync() {
        if (sync) engine::GameObject::DestroyImmediate(sync->gameObject());
        sync = engine::GameObject::Create("MasterDownloadSystem")->AddComponent<MasterDownloadSystem>();
        App::Binder::SetMasterDownloadSystem(sync);
        // One frame gives the new component its first run, so a test may ask for its version sum
        // straight after this returns.
        engine.Step(kFrame);
    }

    bool RunSync() {
        // A sync raises either ends or failed, so their sum growing past the snapshot marks its
        // finish either way: after one earlier sync, before is 1 and the wait stops at 2. True
        // means finished, not succeeded.
        const int before = ends + failed;
        sync->Download([this] { ++succeeded; }, [this] { ++failed; });
        return StepUntil([&] { return ends + failed > before; });
    }

    std::vector<std::string> Requested() const { return endpoints->LastRequested(); }
    size_t Count(std::string_view path) { return server->CountRequests(path); }
    std::string SavedList() const { return files->LoadLocalMasterData("OldVersionList"); }
    // Reads the file, not the component, and so sees what the next launch would. An unreadable
    // list and a name missing from it both give -1.
    int32_t SavedVersion(const std::string& name) const {
        auto saved = App::JsonUtils::Deserialize<Api::MasterVersionListApiResponse>(SavedList());
        if (!saved || !saved->Data || !saved->Data->VersionList) return -1;
        for (const auto& e : *saved->Data->VersionList)
            if (e.Name == name) return e.Version;
        return -1;
    }
};

std::vector<std::string> AllNames() {
    return {Api::MasterApiResponse::TABLE_NAMES.begin(), Api::MasterApiResponse::TABLE_NAMES.end()};
}

} // namespace

TEST_F(MasterSync, AFirstSyncAsksForEveryTableInListOrderMergesAndCachesThem) {
    ASSERT_TRUE(master->GetTable<GameLogic::Unit>()->GetList().empty());
    ASSERT_TRUE(RunSync());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(Requested(), AllNames());
    EXPECT_EQ(Count("Masterdata"), 1u);
    const auto requests = server->Requests();
    // The version list is asked for first, so the last request is the one for the rows, with its
    // names joined by plain commas.
    EXPECT_NE(requests.back().target.find("?Name=ActiveSkills,ActiveSkillLevelStatuses,Armors,"), std::string::npos);

    EXPECT_FALSE(master->GetTable<GameLogic::Unit>()->GetList().empty());
    EXPECT_FALSE(files->LoadLocalMasterData("Units").empty());
    EXPECT_EQ(SavedVersion("Units"), 1);
    const int32_t sum = endpoints->VersionSum();
    EXPECT_FALSE(sync->IsChangedVersionSum(sum));
    EXPECT_TRUE(sync->IsChangedVersionSum(sum + 1));
    EXPECT_TRUE(sync->IsChangedVersionSum(0));

    // A second launch reads the saved list back.
    StartSync();
    EXPECT_EQ(sync->MasterVersionSum(), sum);
    EXPECT_FALSE(sync->IsChangedVersion("Units", 1));
    EXPECT_TRUE(sync->IsChangedVersion("Units", 2));
    EXPECT_TRUE(sync->IsChangedVersion("NoSuchTable", 1));
}

TEST_F(MasterSync, AnUnchangedListCompletesAtOnceRewritingTheSavedListWithoutAsking) {
    // The saved list is the reply's text: a fixed server time keeps the two replies equal.
    server->SetEnvelope({.ServerTime = "2026-01-01T00:00:00Z"});
    ASSERT_TRUE(RunSync());
    const std::string saved = SavedList();
    // With the file gone, its return proves that a sync without changes still writes it.
    std::filesystem::remove(files->GetLocalMasterDataFileFullPath("OldVersionList"));
    server->ClearRequests();
    ASSERT_TRUE(RunSync());
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(succeeded, 2);
    EXPECT_EQ(Count("Masterdata"), 0u);
    EXPECT_EQ(Count("Masterdata/VersionList"), 1u);
    EXPECT_EQ(SavedList(), saved);
}

TEST_F(MasterSync, OnlyTheChangedTablesAreRequested) {
    ASSERT_TRUE(RunSync());
    endpoints->SetVersion("Weapons", 5);
    endpoints->SetVersion("Units", 2);
    ASSERT_TRUE(RunSync());
    // Weapons was changed first, yet Units comes first: the request keeps the list's order.
    EXPECT_EQ(Requested(), (std::vector<std::string>{"Units", "Weapons"}));
    EXPECT_EQ(SavedVersion("Weapons"), 5);
    EXPECT_FALSE(sync->IsChangedVersionSum(endpoints->VersionSum()));
}

// Mended: a table the reply lacks is left as it was and keeps its old version in the saved
// list, so the next sync asks for it again.
TEST_F(MasterSync, ATableTheReplyLacksKeepsItsOldVersionAndIsAskedForAgain) {
    ASSERT_TRUE(RunSync());
    const size_t units = master->GetTable<GameLogic::Unit>()->GetList().size();
    endpoints->SetVersion("Units", 2);
    endpoints->SetVersion("Weapons", 2);
    endpoints->Withhold("Units");
    LogCapture log;
    ASSERT_TRUE(RunSync());
    EXPECT_TRUE(log.Contains("レスポンス無かったよ [Units]"));
    EXPECT_EQ(master->GetTable<GameLogic::Unit>()->GetList().size(), units);
    EXPECT_EQ(SavedVersion("Units"), 1);
    EXPECT_EQ(SavedVersion("Weapons"), 2);
    // The held sum is built from the kept versions: Units counts as 1 where the server has 2, so
    // the sums differ by one and the next check still reports a change.
    EXPECT_TRUE(sync->IsChangedVersionSum(endpoints->VersionSum()));

    endpoints->Withhold("Units", false);
    ASSERT_TRUE(RunSync());
    EXPECT_EQ(Requested(), (std::vector<std::string>{"Units"}));
    EXPECT_EQ(SavedVersion("Units"), 2);
    EXPECT_FALSE(sync->IsChangedVersionSum(endpoints->VersionSum()));
}

TEST_F(MasterSync, AFirstSyncThatLacksATableLeavesItOutOfTheSavedList) {
    endpoints->Withhold("Weapons");
    ASSERT_TRUE(RunSync());
    EXPECT_EQ(SavedVersion("Weapons"), -1);
    EXPECT_EQ(SavedVersion("Units"), 1);
    endpoints->Withhold("Weapons", false);
    ASSERT_TRUE(RunSync());
    EXPECT_EQ(Requested(), (std::vector<std::string>{"Weapons"}));
}

TEST_F(MasterSync, UnreadableSavedListsCountAsNoSavedVersions) {
    for (const char* text : {"not json", "[]", "{\"Data\":{\"VersionList\":7}}", "{\"Data\":null}"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(files->SaveLocalMasterData(text, "OldVersionList"));
        // The text has to be on disk before the component is created, as that is when the list
        // gets read.
        StartSync();
        EXPECT_EQ(sync->MasterVersionSum(), 0);
        EXPECT_TRUE(sync->OldVersionDataList().empty());
    }
    ASSERT_TRUE(RunSync());
    EXPECT_EQ(Requested(), AllNames());
}

TEST_F(MasterSync, AFailedSyncCallsTheFailureActionAndKeepsTheSavedVersions) {
    ASSERT_TRUE(RunSync());
    const std::string saved = SavedList();
    const int32_t sum = sync->MasterVersionSum();
    for (const char* path : {"Masterdata/VersionList", "Masterdata"}) {
        SCOPED_TRACE(path);
        endpoints->SetVersion("Units", sum + 7); // a change, so the rows are asked for
        server->AddFault({.kind = Kind::ErrorCode, .path = path, .code = 100500, .message = "down"});
        // RunSync would not do here: the error pauses the connector, and the failure action is
        // expected only once ErrorEndConnect has answered it.
        sync->Download([this] { ++succeeded; }, [this] { ++failed; });
        ASSERT_TRUE(StepUntil([&] { return connector->IsPause(); }));
        Bus().ErrorEndConnect(100500);
        // Totals again: the fault on the list gives the first failure, the one on the rows the
        // second, while ends stays at 1 from the good sync.
        EXPECT_EQ(failed, std::string_view(path) == "Masterdata" ? 2 : 1);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(SavedList(), saved);
        EXPECT_EQ(sync->MasterVersionSum(), sum);
    }
}

// The connector starts a sync by itself when a reply's sum differs from the held one; the
// master requests never do, because they clear the check.
TEST_F(MasterSync, ARepliesSumStartsASyncButTheMasterRequestsNeverDo) {
    ASSERT_TRUE(RunSync());
    server->ClearRequests();
    endpoints->SetVersion("Units", 3);
    game_server::GameServer::EnvelopeSettings envelope;
    // Taken after SetVersion, so the envelope carries the new sum, 2 above the held one as Units
    // went from 1 to 3.
    envelope.MasterVersionSum = endpoints->VersionSum();
    server->SetEnvelope(envelope);
    UserApi user;
    user.Request();
    ASSERT_TRUE(StepUntil([&] { return ends == 2; }));
    EXPECT_EQ(Count("Masterdata/VersionList"), 1u);
    EXPECT_EQ(Requested(), (std::vector<std::string>{"Units"}));
    EXPECT_EQ(succeeded, 1) << "the connector's sync has no actions";
    // Now the sums agree: another reply starts nothing.
    UserApi again;
    again.Request();
    ASSERT_TRUE(Settle());
    // Further frames give an unwanted sync the time to show up before the count is checked.
    engine.StepFrames(5, kFrame);
    EXPECT_EQ(Count("Masterdata/VersionList"), 1u);
}

TEST_F(MasterSync, MasterRepliesThatAreNotJsonOrLackDataChangeNothing) {
    const auto before = master->GetTable<GameLogic::Weapon>()->GetList().size();
    Api::MasterResponseParser parser;
    LogCapture log;
    EXPECT_FALSE(parser.SetResponse("not json"));
    EXPECT_FALSE(parser.SetResponse("[1,2]"));
    // The root is an object, so parsing succeeds though both tables have the wrong shape; that
    // comes out only when Weapons is applied.
    ASSERT_TRUE(
        parser.SetResponse(R"({"Code":200,"Data":{"Weapons":{"not":"a list"},"Units":[{"UnitId":"wrong type"}]}})"));
    auto reply = parser.Reply();
    reply->Import();
    EXPECT_FALSE(reply->Apply(*master->GetTable<GameLogic::Weapon>()));
    EXPECT_TRUE(log.Contains("レスポンス無かったよ [Weapons]"));
    EXPECT_EQ(master->GetTable<GameLogic::Weapon>()->GetList().size(), before);
}
