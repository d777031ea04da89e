/*
 * Runs the debug requests against a second local server that was started with a debug key, and
 * checks when they are sent and what they change. Two settings, the development server's URL and
 * the key, form a gate on the client; if they don't fit, the request fails locally and nothing
 * goes out. Once past the gate, the server makes its own check of the key. The fixture opens the
 * gate for every test, and single tests then change the settings or the selected server to reach
 * the refusals.
 */
#include <boost/json/parse.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/storage/CryptoUtil.h"
#include "foundation/formatting/ParseUtil.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "platform/Settings.h"
#include "server/ApiFixture.h"
#include "server/api/debug/DebugAddUnitExpApi.h"
#include "server/api/debug/DebugAddWallet.h"
#include "server/api/debug/DebugAddWeapon.h"
#include "server/api/debug/DebugAddWeaponRarityAll.h"
#include "server/api/debug/DebugSetFakeTime.h"

namespace {

using namespace api_test;

// A selection fixed to one URL, for pointing the client at a server other than the one it would
// pick by default.
class Selection final : public App::IServerSelection {
public:
    explicit Selection(std::string url) : m_entry{"plain", std::move(url), "", ""} {}
    const App::ServerEntry& SelectedServer() const override { return m_entry; }

private:
    App::ServerEntry m_entry;
};

// 32 characters, letters and digits only. The refused variants in the gate test break either the
// length or the character set, not both.
constexpr const char* kKey = "DevKey0123456789abcdefghijklmnop";

// A second local server started with the debug key; being constructed last, it is the one the
// client selects.
class DebugEndpoints : public ApiFixture {
protected:
    DebugEndpoints() {
        user = std::make_shared<GameLogic::UserData>();
        user->UserId = "1000001";
        user->Uuid = "debug-uuid";
        // Derived from Uuid, which must therefore be set first.
        user->UidHash = CryptoUtil::Md5Sum(user->Uuid + App::ConfigApi::CHECK_SALT());
        GameLogic::Binder::SetUserData(user);
        dev->WithAccount([](game_server::GameAccount& account) {
            // The sums in the tests start from these numbers: 500 coins and 3 gold tickets.
            account.Tables["Wallet"] =
                boost::json::parse(R"({"Coin":500,"FreeDiamond":1,"PaidDiamond":2,"GoldTicket":3})");
            account.Tables["Units"] = boost::json::parse(R"([{"UnitId":1,"Level":1,"Exp":0}])");
        });
        OpenGate(dev->BaseUrl(), kKey);
    }
    // The overrides are set through static calls and don't end with the fixture, so they are
    // cleared here to keep them from reaching the next test.
    ~DebugEndpoints() override {
        platform::Settings::ClearOverride(Api::DebugApi::DEBUG_SERVER_SETTING);
        platform::Settings::ClearOverride(Api::DebugApi::DEBUG_KEY_SETTING);
    }
    // A missing value removes the override instead of storing a blank one, so a case can leave
    // either setting truly unset.
    static void OpenGate(const std::optional<std::string>& serverUrl, const std::optional<std::string>& key) {
        if (serverUrl)
            platform::Settings::SetOverride(Api::DebugApi::DEBUG_SERVER_SETTING, *serverUrl);
        else
            platform::Settings::ClearOverride(Api::DebugApi::DEBUG_SERVER_SETTING);
        if (key)
            platform::Settings::SetOverride(Api::DebugApi::DEBUG_KEY_SETTING, *key);
        else
            platform::Settings::ClearOverride(Api::DebugApi::DEBUG_KEY_SETTING);
    }
    // Static because it supplies the initializer of dev, which runs before the constructor's body.
    static game_server::GameServer::Options DevOptions() {
        auto options = game_server::LocalGameServer::SampleOptions();
        options.debugKey = kKey;
        return options;
    }
    // True on success; an error reply is answered as its dialog would.
    bool Send(Api::AbstractApi&& api) {
        bool ok = false;
        api.SetSucceededAction([&](const std::shared_ptr<Api::Response>&) { ok = true; });
        api.Request();
        EXPECT_TRUE(Settle());
        // An error reply leaves the connector paused. Without this answer the next Send in the
        // same test would be stuck behind it.
        if (connector->IsPause()) Bus().ErrorEndConnect(100500);
        return ok;
    }
    // Gives -1 while no wallet has been imported, so a missing row can't pass for a balance of
    // zero.
    double Coins() { return user->UserWallets->GetList().empty() ? -1 : user->UserWallets->GetList()[0]->Coin; }

    game_server::LocalGameServer dev{DevOptions()};
};

TEST_F(DebugEndpoints, SentOnlyToTheNamedDevelopmentServerWithAKeySet) {
    struct Case {
        const char* name;
        std::optional<std::string> server;
        std::optional<std::string> key;
        bool sent;
    };
    const std::string devUrl = dev->BaseUrl();
    // The key with a symbol has the full 32 characters, so its length can't be the reason it is
    // refused. The last case adds a slash to the URL and is still sent: a trailing slash doesn't
    // count when the servers are compared.
    const std::vector<Case> cases = {
        {"nothing set", std::nullopt, std::nullopt, false},
        {"no key", devUrl, std::nullopt, false},
        {"no development server", std::nullopt, kKey, false},
        {"another server selected", "http://127.0.0.1:1", kKey, false},
        {"key too short", devUrl, "short", false},
        {"key with a symbol", devUrl, "DevKey0123456789abcdefghijklmno!", false},
        {"development server with its key", devUrl + "/", kKey, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenGate(c.server, c.key);
        dev->ClearRequests();
        LogCapture log;
        int succeeded = 0;
        std::vector<int32_t> failures;
        // The last argument is the coin amount, as the expected body shows with Coin=1000; the
        // first is the gold tickets.
        Api::DebugAddWallet api(0, 0, 0, 1000);
        api.SetSucceededAction([&](const std::shared_ptr<Api::Response>&) { ++succeeded; });
        api.SetFailedAction([&](int32_t code) { failures.push_back(code); });
        api.Request();
        ASSERT_TRUE(Settle());
        if (c.sent) {
            EXPECT_EQ(succeeded, 1);
            ASSERT_EQ(dev->Requests().size(), 1u);
            // The key travels as the first field of the body, ahead of the request's own.
            EXPECT_EQ(dev->Requests()[0].body,
                      std::string("DebugKey=") + kKey + "&GoldTicket=0&FreeDiamond=0&PaidDiamond=0&Coin=1000");
        } else {
            EXPECT_EQ(succeeded, 0);
            // A refused request still reports back, exactly once and with the local code -2, so a
            // caller isn't left waiting.
            EXPECT_EQ(failures, std::vector<int32_t>{-2});
            EXPECT_TRUE(dev->Requests().empty()) << "nothing was sent";
            EXPECT_TRUE(log.Contains("debug request not sent"));
        }
        // Applies to sent and refused requests alike, since both branches lead here.
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.text.find(kKey), std::string::npos) << "a log line shows the key";
    }
}

TEST_F(DebugEndpoints, ChangesShowInTheAccountAndTheNextReplies) {
    ASSERT_TRUE(Send(Api::DebugAddWallet(0, 0, 0, 1000)));
    EXPECT_EQ(Coins(), 1500);
    // Amounts are added to the balance, so a negative one subtracts: 500 + 1000 = 1500, then 1500
    // - 200 = 1300. The gold tickets go from 3 to 4.
    ASSERT_TRUE(Send(Api::DebugAddWallet(1, 0, 0, -200)));
    EXPECT_EQ(Coins(), 1300);
    EXPECT_EQ(user->UserWallets->GetList()[0]->GoldTicket, 4);

    ASSERT_TRUE(Send(Api::DebugAddWeapon(1001, 3, 2)));
    // No weapons were seeded for this account, so the one just added is the only row.
    ASSERT_EQ(user->UserWeapons->GetList().size(), 1u);
    EXPECT_EQ(user->UserWeapons->GetList()[0]->DropCount, 1);
    EXPECT_EQ(user->UserWeapons->GetList()[0]->Rarity, 3);
    EXPECT_FALSE(Send(Api::DebugAddWeapon(999999, 3, 0))) << "no such weapon";
    EXPECT_FALSE(Send(Api::DebugAddWeapon(1001, 9, 0))) << "no such rarity";

    // Imported like a single weapon: the weapons and the drop counter.
    ASSERT_TRUE(Send(Api::DebugAddWeaponRarityAll(2)));
    const size_t weapons = user->UserWeapons->GetList().size();
    EXPECT_GT(weapons, 2u);
    ASSERT_EQ(user->UserEquipmentDropCounts->GetList().size(), 1u);
    // The counter matches the number of weapons held because the account began with none.
    EXPECT_EQ(user->UserEquipmentDropCounts->GetList()[0]->Weapon, static_cast<int32_t>(weapons));

    // 150 experience passes level 3 (145).
    ASSERT_TRUE(Send(Api::DebugAddUnitExpApi(1, 150)));
    // Still one row: the unit is updated in place and not added a second time.
    ASSERT_EQ(user->UserUnits->GetList().size(), 1u);
    EXPECT_EQ(user->UserUnits->GetList()[0]->Level, 3);

    ASSERT_TRUE(Send(Api::DebugSetFakeTime("2030-01-02 03:04:05")));
    const auto expected = ParseUtil::TryParseDateTime("2030-01-02 03:04:05");
    ASSERT_TRUE(expected);
    // The division drops the small amount of time that passes between the reply and this line,
    // which would make an exact comparison fail.
    EXPECT_EQ(serverTime->ServerDateTime() / 10'000'000, *expected / 10'000'000) << "the clock follows the fake time";
    EXPECT_FALSE(Send(Api::DebugSetFakeTime("not a time")));
}

TEST_F(DebugEndpoints, TheServerChecksTheKeyOnEveryRequest) {
    // As long as the right key and made of letters and digits, so it passes the client's gate and
    // is left for the server to refuse.
    OpenGate(dev->BaseUrl(), "WrongKey0123456789abcdefghijklmn");
    EXPECT_FALSE(Send(Api::DebugAddWallet(0, 0, 0, 1000)));
    // The request did arrive, which shows that the refusal came from the server.
    EXPECT_EQ(dev->CountRequests("Debug/AddWallet"), 1u);
    double coins = 0;
    dev->WithAccount([&](game_server::GameAccount& account) {
        // Read from the server's account, because a failed request imports no wallet on the
        // client.
        coins = account.Tables["Wallet"].as_object()["Coin"].to_number<double>();
    });
    EXPECT_EQ(coins, 500) << "a wrong key changes nothing";
}

TEST_F(DebugEndpoints, AServerStartedWithoutAKeyDoesNotAnswerThem) {
    OpenGate(server->BaseUrl(), kKey);
    // The setting and the selected server have to name the same address. The client would
    // otherwise still have dev selected, and the request would be stopped before it was sent.
    App::Binder::SetServerSelection(std::make_shared<Selection>(server->BaseUrl()));
    EXPECT_FALSE(Send(Api::DebugAddWallet(0, 0, 0, 1000)));
    // One request was received, so the gate was open and the failure is the server's answer.
    EXPECT_EQ(server->CountRequests("Debug/AddWallet"), 1u);
}

} // namespace
