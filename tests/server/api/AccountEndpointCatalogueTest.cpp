/*
 * Sends the user, login and app version requests to a local server and checks both the request
 * text and how the replies change the client's user tables. The fixture binds a real user data
 * object and seeds the server's account, so the values a test expects in a table are those seeded
 * in the constructor. Each test sends through one helper that waits for the exchange and returns
 * the typed reply. Order matters in the login test, because a bonus is merged into presents that
 * an earlier user request has loaded.
 */
#include <boost/json/parse.hpp>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/ApiFixture.h"
#include "app/storage/EncryptedPreferences.h"
#include "gamedata/user/UserNotice.h"
#include "server/api/account/AppVersionApi.h"
#include "server/api/account/AppVersionApiResponse.h"
#include "server/api/account/LoginApi.h"
#include "server/api/account/LoginApiResponse.h"
#include "server/api/account/UserApi.h"
#include "server/api/account/UserApiResponse.h"

namespace {

using namespace api_test;

// The real user tables behind the fixture's exchange, and the server's account seeded with one
// row per key.
class AccountEndpoints : public ApiFixture {
protected:
    AccountEndpoints() {
        user = std::make_shared<GameLogic::UserData>();
        user->UserId = "1000001";
        // Bound before any request is sent, as the replies are imported into the tables of this
        // object.
        GameLogic::Binder::SetUserData(user);
        server->WithAccount([](game_server::GameAccount& account) {
            auto rows = [](const char* text) { return boost::json::parse(text); };
            account.Tables["Units"] = rows(R"([{"UnitId":1,"Level":3}])");
            account.Tables["Weapons"] = rows(R"([{"DropCount":5,"WeaponId":101}])");
            account.Tables["Armors"] = rows(R"([{"DropCount":6,"ArmorId":201}])");
            // Wallet and Profile are single objects where the other tables are arrays, yet on the
            // client they too arrive as lists, with one row each.
            account.Tables["Wallet"] = rows(R"({"Coin":1234})");
            account.Tables["Presents"] = rows(R"([{"Id":7,"Kind":6,"EquipmentId":101}])");
            account.Tables["Profile"] = rows(R"({"Id":1,"Name":"Hero"})");
        });
    }

    // Sends one request through the connector and hands back the reply it imported.
    template <class TReply> std::shared_ptr<TReply> Send(Api::AbstractApi&& api) {
        // Stays null if the request fails or the reply is of another type than TReply, so callers
        // assert on the pointer before they read from it.
        std::shared_ptr<TReply> got;
        bool failed = false;
        api.SetSucceededAction(
            [&](const std::shared_ptr<Api::Response>& r) { got = std::dynamic_pointer_cast<TReply>(r); });
        api.SetFailedAction([&](int32_t) { failed = true; });
        api.Request();
        // The actions write to locals of this function by reference, so the exchange has to be
        // over before it returns.
        EXPECT_TRUE(Settle());
        EXPECT_FALSE(failed);
        return got;
    }
};

struct Endpoint {
    const char* path;
    const char* method;
    const char* target; // what the server saw after the host
    // Builds the connect data without queuing a request. The api object is a temporary, and the
    // shared pointer keeps the data alive after it.
    std::function<std::shared_ptr<Api::ConnectData>()> make;
};

// Works in two passes: the first looks at the flags of data that is never sent, the second sends
// the real requests and compares them with the table.
TEST_F(AccountEndpoints, CatalogueOfPathsMethodsFlagsAndRequestText) {
    const std::vector<Endpoint> table = {
        {"User", "GET", "/v1/User", [] { return Api::UserApi().GetConnectData(); }},
        {"Login", "GET", "/v1/Login", [] { return Api::LoginApi().GetConnectData(); }},
        {"Masterdata/AppVersion", "GET", "/v1/Masterdata/AppVersion",
         [] { return Api::AppVersionApi().GetConnectData(); }},
    };
    for (const auto& e : table) {
        SCOPED_TRACE(e.path);
        server->ClearRequests();
        auto data = e.make();
        EXPECT_FALSE(data->Parameters) << "a GET without fields sends no query";
        EXPECT_TRUE(data->IsRetrySelect && data->IsShowConnecting && data->IsShowErrorMessage && data->IsCheckMaster);
        EXPECT_FALSE(data->IsInterrupt);
    }
    // These three go out in the order of the table, because the loop below matches requests[i]
    // with table[i]. A new row needs its own Send in the same place.
    Send<Api::UserApiResponse>(Api::UserApi());
    Send<Api::LoginApiResponse>(Api::LoginApi());
    auto version = Send<Api::AppVersionApiResponse>(Api::AppVersionApi());
    ASSERT_TRUE(version && version->Data);
    EXPECT_EQ(version->Data->AppVersion, "0.0.1");
    EXPECT_FALSE(version->Data->PlayStoreUrl.empty());
    auto requests = server->Requests();
    // The exact count also shows that no reply caused a further request.
    ASSERT_EQ(requests.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(requests[i].method, table[i].method);
        EXPECT_EQ(requests[i].target, table[i].target);
        EXPECT_TRUE(requests[i].body.empty());
    }
}

TEST_F(AccountEndpoints, UserSnapshotArrivesInItsTablesAndTheIdentityIsSavedOnlyOnFirstLogin) {
    // The constructor has already set an id; clearing it puts the client in the state before a
    // first login, in which the id from the reply is taken over and saved.
    user->UserId.clear();
    auto reply = Send<Api::UserApiResponse>(Api::UserApi());
    ASSERT_TRUE(reply && reply->Data && reply->Data->User);
    EXPECT_EQ(user->UserId, "1000001");
    EXPECT_EQ(Qv::EncryptedPreferences::GetString(GameLogic::UserData::KEY_USER_ID, ""), "1000001");

    ASSERT_EQ(user->UserUnits->GetList().size(), 1u);
    EXPECT_EQ(user->UserUnits->GetList()[0]->Level, 3);
    ASSERT_EQ(user->UserWeapons->GetList().size(), 1u);
    EXPECT_EQ(user->UserWeapons->GetList()[0]->DropCount, 5);
    ASSERT_EQ(user->UserArmors->GetList().size(), 1u);
    EXPECT_EQ(user->UserArmors->GetList()[0]->DropCount, 6);
    // The seeded wallet was a bare object and has become a list of one.
    ASSERT_EQ(user->UserWallets->GetList().size(), 1u);
    EXPECT_EQ(user->UserWallets->GetList()[0]->Coin, 1234);
    ASSERT_EQ(user->UserPresents->GetList().size(), 1u);
    EXPECT_EQ(user->UserPresents->GetList()[0]->Id, 7);
    ASSERT_EQ(user->UserProfile->GetList().size(), 1u);
    EXPECT_EQ(user->UserProfile->GetList()[0]->Name, "Hero");
}

TEST_F(AccountEndpoints, LoginGrantsOneBonusPresentADayAndResetsTheDontShowTodayNotice) {
    // Loads the seeded present with id 7, so that the merge below has something to keep.
    Send<Api::UserApiResponse>(Api::UserApi());
    ASSERT_EQ(user->UserPresents->GetList().size(), 1u);

    // Set to 1 beforehand, so the 0 read after the login can only come from the reply's import.
    Qv::EncryptedPreferences::SetInt(GameLogic::UserNotice::DONT_SHOW_TODAY_NOTICE, 1);
    auto first = Send<Api::LoginApiResponse>(Api::LoginApi());
    ASSERT_TRUE(first && first->Data && first->Data->LoginBonus);
    EXPECT_EQ(first->Data->LoginBonus->size(), 1u);
    ASSERT_EQ(user->UserPresents->GetList().size(), 2u) << "the bonus is merged into the presents of \"User\"";
    // The older present keeps its place at index 0 and the bonus joins it, which a replaced table
    // would not show.
    EXPECT_EQ(user->UserPresents->GetList()[0]->Id, 7);
    // The default of -1 tells a stored 0 apart from a missing entry.
    EXPECT_EQ(Qv::EncryptedPreferences::GetInt(GameLogic::UserNotice::DONT_SHOW_TODAY_NOTICE, -1), 0);

    // Set to 1 again for the second login of the day: with no bonus granted, the flag must stay as
    // it is, so the reset does not happen on every login.
    Qv::EncryptedPreferences::SetInt(GameLogic::UserNotice::DONT_SHOW_TODAY_NOTICE, 1);
    auto second = Send<Api::LoginApiResponse>(Api::LoginApi());
    ASSERT_TRUE(second && second->Data && second->Data->LoginBonus);
    EXPECT_TRUE(second->Data->LoginBonus->empty()) << "one bonus a day";
    // An empty bonus list neither adds a present nor clears the two already there.
    EXPECT_EQ(user->UserPresents->GetList().size(), 2u);
    EXPECT_EQ(Qv::EncryptedPreferences::GetInt(GameLogic::UserNotice::DONT_SHOW_TODAY_NOTICE, -1), 1);
}

} // namespace
