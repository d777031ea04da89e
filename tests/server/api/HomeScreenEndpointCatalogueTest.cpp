/*
 * Sends a table of requests to the test server one by one and checks both ends of every exchange:
 * the connect data before sending, the type of the reply, the text the server received, the client
 * tables that hold rows afterwards and the badge events raised. The fixture fills the server's
 * account and builds a probe for each client table it watches. Before each case Reset empties
 * those tables, the event list and the request log; Written then names the tables the reply
 * filled. The server's account is not reset between cases, so their order matters.
 */
#include <boost/json/parse.hpp>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "server/ApiFixture.h"
#include "gamedata/user/UserArmor.h"
#include "gamedata/user/UserBadge.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gamedata/user/UserDungeon.h"
#include "gamedata/user/UserDungeonEquipment.h"
#include "gamedata/user/UserEquipmentDropCount.h"
#include "gamedata/user/UserGachaTickets.h"
#include "gamedata/user/UserItem.h"
#include "gamedata/user/UserItemEffect.h"
#include "gamedata/user/UserMissionDailies.h"
#include "gamedata/user/UserMissionSpecials.h"
#include "gamedata/user/UserMissions.h"
#include "gamedata/user/UserNotice.h"
#include "gamedata/user/UserPresent.h"
#include "gamedata/user/UserProfile.h"
#include "gamedata/user/UserStorageLimit.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/UserWallet.h"
#include "gamedata/user/UserWeapon.h"
#include "server/api/HomeBannerApi.h"
#include "server/api/HomeBannerResponse.h"
#include "server/api/MissionListApi.h"
#include "server/api/MissionListApiResponse.h"
#include "server/api/MissionReceiveApi.h"
#include "server/api/MissionReceiveApiResponse.h"
#include "server/api/MissionTrackingApi.h"
#include "server/api/NoticeReadAllApi.h"
#include "server/api/NoticeReadAllApiResponse.h"
#include "server/api/PresentReceiveApi.h"
#include "server/api/PresentReceiveApiResponse.h"
#include "server/api/ProfileChangeNameApi.h"
#include "server/api/ProfileChangeNameApiResponse.h"
#include "server/api/StatsApi.h"
#include "server/api/StatsApiResponse.h"
#include "ui/EventBus.h"

namespace {

using namespace api_test;

// One user table seen only as "does it hold rows": cleared before a request, read after it.
struct TableProbe {
    // Taken from T::CLASS_NAME, which the expected sets must match. It can differ from the name of
    // the UserData field: the table in user->UserArmors is listed as "UserArmor".
    std::string name;
    std::function<bool()> holdsRows;
    std::function<void()> clear;
};
// Both lambdas keep the raw table pointer, so a probe may only be used while the UserData holding
// that table is alive. Since only the presence of rows is tested, a reply that imports an empty
// list looks the same as one that leaves the table out.
template <class T>
TableProbe Probe(T* table) {
    return {std::string(T::CLASS_NAME), [table] { return !table->GetList().empty(); }, [table] { table->GetList().clear(); }};
}

// The real user tables and menu bus behind the exchange; the server's account holds a row in
// every table these replies carry.
class HomeScreenEndpoints : public ApiFixture {
protected:
    HomeScreenEndpoints() {
        user = std::make_shared<GameLogic::UserData>();
        user->UserId = "1000001";
        GameLogic::Binder::SetUserData(user);
        AppPlayerView::Binder::SetEventBus(bus);
        // The event row is copied into the list, so a later change to the held badge row does not
        // alter what was recorded.
        bus->OnUpdateBadge().Subscribe([this](const GameLogic::UserBadge::Data& b) { badges.push_back(b); });
        // One row per table is enough: without it the reply would bring an empty table, and
        // Written would not name it.
        server->WithAccount([](game_server::GameAccount& account) {
            account.Tables["Units"] = boost::json::parse(R"([{"Id":1,"UnitId":1,"Level":3}])");
            account.Tables["Weapons"] = boost::json::parse(R"([{"Id":1,"DropCount":1,"StorageType":1,"WeaponId":1001,"Rarity":1}])");
            account.Tables["Armors"] = boost::json::parse(R"([{"Id":1,"DropCount":1,"StorageType":1,"ArmorId":2001,"Rarity":1}])");
            account.Tables["EquipmentDropCount"] = boost::json::parse(R"({"Id":1,"Weapon":1,"Armor":1})");
            account.Tables["Wallet"] = boost::json::parse(R"({"Coin":100})");
            account.Tables["Items"] = boost::json::parse(R"([{"Id":1,"ItemId":2,"Amount":1}])");
        });
        // Tables that no case expects, such as the dungeons, mysets and item effects, are probed
        // too, so that an unexpected write to them shows up as an extra name.
        probes = {Probe(user->UserArmors),        Probe(user->UserChallengeDungeons), Probe(user->UserDungeons),
                  Probe(user->UserDungeonEquipments), Probe(user->UserEquipmentDropCounts), Probe(user->UserGachaTicketses),
                  Probe(user->UserItems),         Probe(user->UserItemEffects),     Probe(user->UserMissions),
                  Probe(user->UserMissionDailies), Probe(user->UserMissionSpecials), Probe(user->UserMysets),
                  Probe(user->UserNotice),        Probe(user->UserPresents),        Probe(user->UserProfile),
                  Probe(user->UserStorageLimits), Probe(user->UserUnits),           Probe(user->UserWallets),
                  Probe(user->UserWeapons)};
    }

    // Brings the client back to a known state: no rows in the probed tables and one held badge row
    // with its notice flag set. The account on the server keeps what earlier cases did to it.
    void Reset() {
        for (auto& p : probes) p.clear();
        // Reading all notices needs a held badge row to clear and to raise an event from; with an
        // empty badge table that case would count no event. UserBadge has no probe, so this row
        // never appears in Written.
        auto badge = std::make_shared<GameLogic::UserBadge::Data>();
        badge->IsShowNoticeBadge = true;
        user->UserBadge->Import({badge});
        // Cleared after the badge import, so that only events raised by the request itself are
        // counted.
        badges.clear();
        server->ClearRequests();
    }
    std::set<std::string> Written() const {
        std::set<std::string> out;
        for (const auto& p : probes)
            if (p.holdsRows()) out.insert(p.name);
        return out;
    }

    std::shared_ptr<AppPlayerView::EventBus> bus = std::make_shared<AppPlayerView::EventBus>();
    std::vector<GameLogic::UserBadge::Data> badges;
    std::vector<TableProbe> probes;
};

// Each case goes through the same steps: reset, construct, check the connect data, send, then
// compare what the server saw and what the client stored.
TEST_F(HomeScreenEndpoints, CatalogueOfPathsMethodsChecksRequestTextAndTablesWritten) {
    struct Case {
        const char* name;
        // A factory rather than a finished request, so that each request is constructed inside the
        // loop, after Reset and with the fixture in place.
        std::function<std::unique_ptr<Api::AbstractApi>()> make;
        const char* method;
        const char* target;  // as the server saw it
        const char* body;
        // std::type_info cannot be copied, so the case holds a reference. The objects typeid names
        // live until the program ends, so it cannot dangle.
        const std::type_info& reply;
        std::set<std::string> tables;
        bool badgeEvent;
    };
    using std::make_unique;
    const std::set<std::string> missionLists = {"UserMissions", "UserMissionDailies", "UserMissionSpecials"};
    // The account also holds units, items and a wallet, so their absence here means that the
    // mission reply does not carry them: a coin reward does not reach the client's wallet with
    // this reply.
    const std::set<std::string> missionReceive = {"UserMissions", "UserMissionDailies", "UserMissionSpecials", "UserWeapon",
                                                  "UserArmor", "UserEquipmentDropCount", "UserPresent", "UserStorageLimit"};
    // Storage limit and missions are absent on purpose: receiving a present must not write them.
    const std::set<std::string> presentReceive = {"UserPresent", "UserUnit", "UserItem", "UserWallet",
                                                  "UserWeapon", "UserArmor", "UserEquipmentDropCount"};
    const std::vector<Case> cases = {
        {"mission list", [] { return make_unique<Api::MissionListApi>(); }, "GET", "/v1/Mission", "",
         typeid(Api::MissionListApiResponse), missionLists, false},
        {"mission tracking", [] { return make_unique<Api::MissionTrackingApi>(GameLogic::MissionTrackingType::Type::ACTIVE_PUSH_NOTIFICATION); },
         "GET", "/v1/Mission/Tracking?MissionType=17200", "", typeid(Api::MissionListApiResponse), missionLists, false},
        {"receive one mission", [] { return make_unique<Api::MissionReceiveApi>(1001); }, "POST", "/v1/Mission/Receive",
         "MissionId=1001&Type=", typeid(Api::MissionReceiveApiResponse), missionReceive, false},
        {"receive the daily tab", [] { return make_unique<Api::MissionReceiveApi>(AppPlayerView::MissionMenu::State::Daily); },
         "POST", "/v1/Mission/Receive", "Type=2", typeid(Api::MissionReceiveApiResponse), missionReceive, false},
        {"receive one present", [] { return make_unique<Api::PresentReceiveApi>(2); }, "POST", "/v1/Present/Receive", "Id=2",
         typeid(Api::PresentReceiveApiResponse), presentReceive, true},
        {"receive three presents",
         [] {
             // Present 2 is left out because the case before has already taken it from the same
             // account, and a present no longer in the box is refused. Ids 3 and 4 are not
             // requested by any case, so UserPresent still has rows to show. The commas between
             // the ids reach the server encoded as %2C.
             const std::vector<int32_t> ids{1, 5, 6};
             return make_unique<Api::PresentReceiveApi>(ids);
         },
         "POST", "/v1/Present/Receive", "Id=1%2C5%2C6", typeid(Api::PresentReceiveApiResponse), presentReceive, true},
        {"read all notices", [] { return make_unique<Api::NoticeReadAllApi>(); }, "GET", "/v1/Notice/ReadAll", "",
         typeid(Api::NoticeReadAllApiResponse), {}, true},
        {"rename", [] { return make_unique<Api::ProfileChangeNameApi>("勇者"); }, "POST", "/v1/Profile/ChangeName",
         "PlayerName=%E5%8B%87%E8%80%85", typeid(Api::ProfileChangeNameApiResponse), {"UserProfile"}, false},
        {"statistics", [] { return make_unique<Api::StatsApi>(); }, "GET", "/v1/Profile/Stats", "", typeid(Api::StatsApiResponse), {},
         false},
        {"banners", [] { return make_unique<Api::HomeBannerApi>(); }, "GET", "/v1/Home/Banner", "", typeid(Api::HomeBannerResponse), {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        auto api = c.make();
        const auto data = api->GetConnectData();
        EXPECT_EQ(data->IsConnectGet(), std::string(c.method) == "GET");
        // The substr drops the leading "/v1/" and the query. For
        // "/v1/Mission/Tracking?MissionType=17200" the '?' is at 20, so 16 characters from
        // position 4 give "Mission/Tracking". Without a '?', find returns npos, the length stays
        // huge and substr stops at the end of the text.
        EXPECT_EQ(data->Url, App::ConfigApi::CreateUrl(std::string(c.target).substr(4, std::string(c.target).find('?') - 4)))
            << "the address is made when the request is constructed";
        EXPECT_TRUE(data->IsRetrySelect && data->IsShowConnecting && data->IsShowErrorMessage && data->IsCheckMaster);
        EXPECT_FALSE(data->IsInterrupt);
        ASSERT_TRUE(data->ResponseCheck);
        // typeid of the dereferenced pointer gives the type of the object itself, so a derived
        // check would fail here. The same holds for the reply below.
        EXPECT_EQ(typeid(*data->ResponseCheck), typeid(Api::ResponseCheck)) << "the base check";

        std::shared_ptr<Api::Response> reply;
        bool failed = false;
        api->SetSucceededAction([&](const std::shared_ptr<Api::Response>& r) { reply = r; });
        api->SetFailedAction([&](int32_t) { failed = true; });
        api->Request();
        // The outcome arrives through the two actions, so nothing about it can be checked before
        // Settle returns true.
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(failed);
        ASSERT_TRUE(reply);
        EXPECT_EQ(typeid(*reply), c.reply);

        const auto requests = server->Requests();
        // Exactly one request: a retry or a second call would raise the count. The assertion also
        // guards the indexing below.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].method, c.method);
        EXPECT_EQ(requests[0].target, c.target);
        EXPECT_EQ(requests[0].body, c.body);
        // Compares whole sets, so a table written without being listed fails just as a missing one
        // does.
        EXPECT_EQ(Written(), c.tables);
        EXPECT_EQ(badges.size(), c.badgeEvent ? 1u : 0u);
    }
}

} // namespace
