// Bad rows in a reply cost only themselves: the sound rows are imported, a held row is never
// lost to a row that could not be read, and the request still succeeds.
#include <boost/json/parse.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/storage/CryptoUtil.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/items/UserItem.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "server/ApiFixture.h"
#include "server/api/dungeon/DungeonBackHomeApi.h"

namespace {

using namespace api_test;

// The user's tables are filled by hand here, then a stubbed server reply is imported over them.
// Tests compare the tables as short texts from Table(), so one string shows kept, changed and
// dropped rows together.
class ReplyRowGuard : public ApiFixture {
protected:
    ReplyRowGuard() {
        user = std::make_shared<GameLogic::UserData>();
        user->UserId = "1000001";
        user->Uuid = "guard-uuid";
        // The digest is taken over Uuid as it stands now, so Uuid has to be set first.
        user->UidHash = CryptoUtil::Md5Sum(user->Uuid + App::ConfigApi::CHECK_SALT());
        GameLogic::Binder::SetUserData(user);
        // Held before the reply: weapons 1 and 2 at level 1, armour 7, item 3 x1, 100 coins.
        Import<GameLogic::UserWeapon>(
            R"([{"DropCount":1,"Level":1,"StorageType":1},{"DropCount":2,"Level":1,"StorageType":1}])");
        Import<GameLogic::UserArmor>(R"([{"DropCount":7,"Level":1,"StorageType":2}])");
        Import<GameLogic::UserItem>(R"([{"ItemId":3,"Amount":1}])");
        Import<GameLogic::UserWallet>(R"([{"Coin":100}])");
    }
    // Reads the JSON text into rows of the table's own row type and imports them as a full list: a
    // held row the list does not name is dropped, which is how the test resets a table between
    // cases. The assertion leaves just this helper when the text cannot be read, so the caller
    // carries on and its later comparisons fail.
    template <class TTable> void Import(const char* rows) {
        auto list = App::JsonUtils::DeserializeList<typename TTable::RowPtr>(rows);
        ASSERT_TRUE(list);
        user->GetTable<TTable>()->Import(*list);
    }
    // The rows by key order (the merge keeps held rows where they are).
    template <class TTable> std::string Table() {
        std::vector<std::string> rows;
        for (const auto& row : user->GetTable<TTable>()->GetList()) {
            // The branch not taken is discarded for each table type, so item rows need no
            // DropCount and equipment rows need no ItemId.
            if constexpr (std::is_same_v<TTable, GameLogic::UserItem>)
                rows.push_back(std::to_string(row->ItemId) + "x" + std::to_string(row->Amount));
            else
                rows.push_back(std::to_string(row->DropCount) + "@" + std::to_string(row->Level));
        }
        // The order is that of the text, not of the number: "10@1" would come before "2@1".
        // Single-digit keys in the cases keep the two orders the same.
        std::sort(rows.begin(), rows.end());
        std::string out;
        for (const auto& r : rows) out += (out.empty() ? "" : " ") + r;
        return out;
    }
    // Needs a wallet row to be held. A reply without a readable wallet leaves the 100 coins
    // imported beforehand.
    double Coins() { return user->UserWallets->GetList().at(0)->Coin; }
};

// Whether a held row missing from the reply is dropped depends on the list being read whole. With
// weapons 1 and 2 held, a sound list naming just weapon 1 gives "1@4". If the same list also has
// an unreadable row, weapon 2 stays and the result is "1@4 2@1".
TEST_F(ReplyRowGuard, SoundRowsAreImportedAndBadOnesSkippedWithoutLosingHeldRows) {
    // The three table texts are in the form Table() returns; an empty text means the table must
    // end up with no rows.
    struct Case {
        const char* name;
        const char* user; // the reply's "User"
        const char* weapons;
        const char* armors;
        const char* items;
        double coins;
        const char* logged; // a log line holds this; null: nothing skipped
    };
    const std::vector<Case> cases = {
        {"all sound", R"({"Weapons":[{"DropCount":1,"Level":4}],"Items":[],"Wallet":{"Coin":50}})", "1@4", "7@1", "",
         50, nullptr},
        {"a field of the wrong type",
         R"({"Weapons":[{"DropCount":1,"Level":4},{"DropCount":5,"Level":"high"}],"Items":[]})", "1@4 2@1", "7@1", "",
         100, "Data.User.Weapons row 1 holds a field of the wrong type"},
        {"an unknown storage",
         R"({"Armors":[{"DropCount":8,"Level":2,"StorageType":9}],"Weapons":[{"DropCount":2,"Level":3}]})", "2@3",
         "7@1", "3x1", 100, "Data.User.Armors row 0 holds an unknown enumeration number"},
        {"a row that is not an object", R"({"Items":[3,{"ItemId":4,"Amount":2}]})", "1@1 2@1", "7@1", "3x1 4x2", 100,
         "Data.User.Items row 0 is not a JSON object"},
        // The reader itself takes a null row for an absent one: only the guard can refuse it.
        {"a null row", R"({"Items":[{"ItemId":4,"Amount":2},null]})", "1@1 2@1", "7@1", "3x1 4x2", 100,
         "Data.User.Items row 1 is not a JSON object"},
        {"a list that is not a list", R"({"Weapons":{"DropCount":1},"Items":[{"ItemId":3,"Amount":9}]})", "1@1 2@1",
         "7@1", "3x9", 100, "Data.User.Weapons is not a list"},
        {"a bad single row", R"({"Wallet":{"Coin":"lots"},"Items":[]})", "1@1 2@1", "7@1", "", 100,
         "Data.User.Wallet holds a field"},
        {"keys absent", R"({})", "1@1 2@1", "7@1", "3x1", 100, nullptr},
        {"User not an object", R"([1,2])", "1@1 2@1", "7@1", "3x1", 100, "Data.User is not an object"},
        {"an integer too large", R"({"Items":[{"ItemId":3,"Amount":99999999999}]})", "1@1 2@1", "7@1", "3x1", 100,
         "Data.User.Items row 0 holds a field of the wrong type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same held rows.
        Import<GameLogic::UserWeapon>(
            R"([{"DropCount":1,"Level":1,"StorageType":1},{"DropCount":2,"Level":1,"StorageType":1}])");
        Import<GameLogic::UserArmor>(R"([{"DropCount":7,"Level":1,"StorageType":2}])");
        Import<GameLogic::UserItem>(R"([{"ItemId":3,"Amount":1}])");
        Import<GameLogic::UserWallet>(R"([{"Coin":100}])");
        // The case text is wrapped as the value of User, so the reply stays an object even when
        // User is not: [1,2] becomes {"User":[1,2]}. The handler's as_object() depends on that.
        const std::string data = std::string(R"({"User":)") + c.user + "}";
        // The text is captured by copy because the handler stays with the server after this pass
        // of the loop has ended.
        server->SetEndpoint("POST", "Dungeon/BackHome",
                            [data](const game_server::GameServer::Request&, game_server::GameAccount&) {
                                return game_server::GameServer::Reply{200, "", boost::json::parse(data).as_object()};
                            });
        // Created after the held rows are reset and before the request, so the log checks concern
        // this reply.
        LogCapture log;
        int succeeded = 0, failed = 0;
        Api::DungeonBackHomeApi api(3, false, false);
        // A success without a reply object adds nothing, so the count of 1 below proves both the
        // call and the reply.
        api.SetSucceededAction([&](const std::shared_ptr<Api::Response>& r) { succeeded += r ? 1 : 0; });
        api.SetFailedAction([&](int32_t) { ++failed; });
        api.Request();
        ASSERT_TRUE(Settle());
        // Settle() also returns true when the queue stops on an error, so the pause has to be
        // checked separately.
        EXPECT_FALSE(connector->IsPause());
        EXPECT_EQ(succeeded, 1);
        EXPECT_EQ(failed, 0);
        EXPECT_EQ(Table<GameLogic::UserWeapon>(), c.weapons);
        EXPECT_EQ(Table<GameLogic::UserArmor>(), c.armors);
        EXPECT_EQ(Table<GameLogic::UserItem>(), c.items);
        EXPECT_EQ(Coins(), c.coins);
        // Cases that skip nothing must also stay silent: not one warning for a sound reply or for
        // absent keys.
        if (c.logged)
            EXPECT_TRUE(log.Contains(c.logged));
        else
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
        // Rows are explained by the guard alone, not also by a failed read of the whole reply.
        EXPECT_FALSE(log.Contains("at 'Data."));
    }
}

// A reply whose envelope itself cannot be read changes nothing and fails as a broken transfer.
TEST_F(ReplyRowGuard, UnreadableEnvelopeChangesNothing) {
    // If this reply were read, its empty Items list would clear the item table. The held "3x1" at
    // the end therefore proves that nothing was imported.
    server->SetEndpoint(
        "POST", "Dungeon/BackHome", [](const game_server::GameServer::Request&, game_server::GameAccount&) {
            return game_server::GameServer::Reply{
                200, "", boost::json::object{{"User", boost::json::object{{"Items", boost::json::array{}}}}}};
        });
    // The fault spoils the reply to this path on its way out, so the handler's sound object does
    // not reach the client as JSON.
    server->AddFault({.kind = game_server::GameServer::FaultKind::NotJson, .path = "Dungeon/BackHome"});
    int succeeded = 0;
    Api::DungeonBackHomeApi api(3, false, false);
    api.SetSucceededAction([&](const std::shared_ptr<Api::Response>&) { ++succeeded; });
    api.Request();
    // The failed request counts as settled too; the success count, not this line, tells the
    // outcome.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(succeeded, 0);
    EXPECT_EQ(Table<GameLogic::UserItem>(), "3x1");
    Bus().ErrorEndConnect(-2);
}

} // namespace
