/*
 * Drives the dungeon requests through the connector against the fixture's server and checks both
 * ends of the exchange. Send issues one request, lets it settle and hands back the reply, the
 * failure flag and whether the queued entry carried a dungeon check. The first test compares what
 * the server received with a table of expected methods, targets and bodies. The second plays one
 * run in order, challenge, death, return, progress, and reads the user tables after each reply;
 * its steps build on the account state left by the ones before.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/ApiFixture.h"
#include "game_server/endpoints/dungeon/DungeonEndpoints.h"
#include "server/api/dungeon/DungeonApi.h"
#include "server/api/dungeon/DungeonApiResponse.h"
#include "server/api/dungeon/DungeonBackHomeApi.h"
#include "server/api/dungeon/DungeonBackHomeApiResponse.h"
#include "server/api/dungeon/DungeonChallengeApi.h"
#include "server/api/dungeon/DungeonChallengeApiResponse.h"
#include "server/api/dungeon/DungeonDeathApi.h"
#include "server/api/dungeon/DungeonDeathApiResponse.h"
#include "server/api/dungeon/DungeonResponseCheck.h"

namespace {

using namespace api_test;

class DungeonEndpoints : public ApiFixture {
protected:
    // Fresh user data is bound here, so the row counts asserted later are those brought by replies
    // and not left from elsewhere.
    DungeonEndpoints() {
        user = std::make_shared<GameLogic::UserData>();
        user->UserId = "1000001";
        GameLogic::Binder::SetUserData(user);
        server->WithAccount([](game_server::GameAccount& account) {
            account.Tables["Wallet"] = boost::json::object{{"Coin", 100}};
            // Two of the item are seeded so that one revival leaves a row with Amount 1 to look
            // at.
            account.Tables["Items"] = boost::json::array{boost::json::object{{"Id", 1}, {"ItemId", 10}, {"Amount", 2}}};
            // The server refuses a challenge with a Myset the account does not hold.
            account.Tables["Mysets"] =
                boost::json::array{boost::json::object{{"Id", 2}, {"MysetId", 2}, {"UnitId", 1}}};
        });
    }

    // What one request led to; reply stays null unless the succeeded action ran.
    struct Sent {
        std::shared_ptr<Api::Response> reply;
        bool dungeonCheck = false;
        bool failed = false;
    };
    // Takes an rvalue so that a request can be built in the call. The two actions write to the
    // local sent by reference, which is why the queue has to settle before the function returns.
    Sent Send(Api::AbstractApi&& api) {
        Sent sent;
        api.SetSucceededAction([&](const std::shared_ptr<Api::Response>& r) { sent.reply = r; });
        api.SetFailedAction([&](int32_t) { sent.failed = true; });
        api.Request();
        const auto& queued = connector->ConnectList().back();
        // The cast gives null both for a missing check and for a check of another type, so false
        // covers either case. The entry is inspected before Settle, while it is the last one
        // queued.
        sent.dungeonCheck = dynamic_cast<Api::DungeonResponseCheck*>(queued->ResponseCheck.get()) != nullptr;
        EXPECT_TRUE(Settle());
        return sent;
    }
};

TEST_F(DungeonEndpoints, CatalogueOfPathsMethodsChecksAndRequestText) {
    struct Case {
        const char* name;
        std::function<Sent()> send;
        const char* method;
        const char* target;
        const char* body;
        bool dungeonCheck;
    };
    // The requests sit in lambdas so that each is built and sent in its row's turn, after the
    // server's record has been cleared. All rows share one account, so the death and return rows
    // follow the challenge row. Booleans are expected as 0 or 1 in the body.
    const std::vector<Case> cases = {
        {"progress", [&] { return Send(Api::DungeonApi()); }, "GET", "/v1/Dungeon", "", false},
        {"challenge", [&] { return Send(Api::DungeonChallengeApi(3, 2)); }, "POST", "/v1/Dungeon/Challenge",
         "DungeonId=3&MysetId=2", true},
        {"death without revival", [&] { return Send(Api::DungeonDeathApi(false)); }, "POST", "/v1/Dungeon/Death",
         "UseItem=0", true},
        {"death with revival", [&] { return Send(Api::DungeonDeathApi(true)); }, "POST", "/v1/Dungeon/Death",
         "UseItem=1", true},
        {"normal return", [&] { return Send(Api::DungeonBackHomeApi(5, false, false)); }, "POST",
         "/v1/Dungeon/BackHome", "LastFloor=5&IsDeath=0&UseTicket=0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->ClearRequests();
        Sent sent = c.send();
        EXPECT_FALSE(sent.failed);
        EXPECT_TRUE(sent.reply);
        EXPECT_EQ(sent.dungeonCheck, c.dungeonCheck);
        auto requests = server->Requests();
        // Stops the test here unless exactly one request arrived, since the lines below read the
        // first entry.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, c.method);
        EXPECT_EQ(requests[0].target, c.target);
        EXPECT_EQ(requests[0].body, c.body);
    }
}

TEST_F(DungeonEndpoints, ARunIsRecordedByTheChallengeAndItsRewardsCreditedByTheReturn) {
    auto challenge = Send(Api::DungeonChallengeApi(3, 2));
    ASSERT_TRUE(std::dynamic_pointer_cast<Api::DungeonChallengeApiResponse>(challenge.reply));
    ASSERT_EQ(user->UserChallengeDungeons->GetList().size(), 1u);
    // Held across the later requests on purpose: the checks after the return read through this
    // pointer without fetching the list again.
    const auto run = user->UserChallengeDungeons->GetList()[0];
    EXPECT_EQ(run->DungeonId, 3);
    EXPECT_EQ(run->MysetId, 2);
    EXPECT_EQ(run->IsChallenge, 1);

    auto death = Send(Api::DungeonDeathApi(true));
    ASSERT_TRUE(std::dynamic_pointer_cast<Api::DungeonDeathApiResponse>(death.reply));
    ASSERT_EQ(user->UserItems->GetList().size(), 1u);
    EXPECT_EQ(user->UserItems->GetList()[0]->Amount, 1) << "the revival item is used";

    auto back = Send(Api::DungeonBackHomeApi(7, false, false));
    ASSERT_TRUE(std::dynamic_pointer_cast<Api::DungeonBackHomeApiResponse>(back.reply));
    EXPECT_EQ(run->IsChallenge, 0) << "the held row is updated in place";
    EXPECT_EQ(run->Floor, 7);
    ASSERT_EQ(user->UserWallets->GetList().size(), 1u);
    // With 100 coins seeded and floor 7 sent by the return, the wallet grows by seven times the
    // per-floor amount.
    EXPECT_EQ(user->UserWallets->GetList()[0]->Coin, 100 + 7 * game_server::DungeonEndpoints::COINS_PER_FLOOR);

    // The best floor is read from the progress reply; 3 is the dungeon challenged and 7 the floor
    // the return reported.
    auto progress = Send(Api::DungeonApi());
    ASSERT_TRUE(std::dynamic_pointer_cast<Api::DungeonApiResponse>(progress.reply));
    ASSERT_EQ(user->UserDungeons->GetList().size(), 1u);
    EXPECT_EQ(user->UserDungeons->GetList()[0]->DungeonId, 3);
    EXPECT_EQ(user->UserDungeons->GetList()[0]->MaxFloor, 7);
}

} // namespace
