/*
 * Plays whole exchanges between the client and a test server with a sample account, and checks
 * that the user tables follow what the server did. Send runs one request to its end and returns
 * either the reply or the error code; Snapshot loads the account's tables with a user request.
 * Tests take a baseline, send, and compare the tables and badge events, often with a second
 * Snapshot to show that the server holds the same state. State builds up within a test, on the
 * server and in the client, so the order of the requests matters.
 */
#include <boost/json/parse.hpp>
#include <memory>
#include <string>
#include <vector>

#include "server/ApiFixture.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/UserBadge.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/items/UserGachaTickets.h"
#include "gamedata/user/items/UserItem.h"
#include "gamedata/user/UserMissionDailies.h"
#include "gamedata/user/UserMissionSpecials.h"
#include "gamedata/user/UserMissions.h"
#include "gamedata/user/UserPresent.h"
#include "gamedata/user/UserProfile.h"
#include "gamedata/user/equipment/UserStorageLimit.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "server/api/home/HomeBannerApi.h"
#include "server/api/home/HomeBannerResponse.h"
#include "server/api/home/MissionListApi.h"
#include "server/api/home/MissionReceiveApi.h"
#include "server/api/home/MissionTrackingApi.h"
#include "server/api/home/NoticeReadAllApi.h"
#include "server/api/home/PresentReceiveApi.h"
#include "server/api/home/PresentReceiveApiResponse.h"
#include "server/api/account/ProfileChangeNameApi.h"
#include "server/api/account/StatsApi.h"
#include "server/api/account/StatsApiResponse.h"
#include "server/api/account/UserApi.h"
#include "ui/EventBus.h"

namespace {

using namespace api_test;

// The sample account (missions and presents from the sample data) against the real tables.
class HomeScreenExchange : public ApiFixture {
protected:
    HomeScreenExchange() {
        user = std::make_shared<GameLogic::UserData>();
        user->UserId = "1000001";
        GameLogic::Binder::SetUserData(user);
        AppPlayerView::Binder::SetEventBus(bus);
        bus->OnUpdateBadge().Subscribe([this](const GameLogic::UserBadge::Data& b) { badges.push_back(b); });
    }

    // After a finished exchange one of the two is set. If the request never ends, both stay empty
    // and the caller's check on reply or failed fails.
    struct Outcome {
        std::shared_ptr<Api::Response> reply;
        std::optional<int32_t> failed;
    };
    // Takes a temporary request, which lives until the caller's full expression ends. Send waits
    // for the outcome before it returns, because the two actions write into its local variable by
    // reference.
    Outcome Send(Api::AbstractApi&& api) {
        Outcome out;
        api.SetSucceededAction([&](const std::shared_ptr<Api::Response>& r) { out.reply = r; });
        api.SetFailedAction([&](int32_t code) { out.failed = code; });
        api.Request();
        // Waits for three possible ends. The paused queue is one of them because a server error
        // calls neither action until its dialog is answered; waiting for the actions alone would
        // run into the limit.
        EXPECT_TRUE(StepUntil([&] { return out.reply || out.failed || connector->IsPause(); }));
        // A server error pauses the queue until its dialog answers; answer with the failure
        // of the queue, carrying the code the error event named.
        if (connector->IsPause() && !out.failed) {
            if (events->lines.empty()) {
                ADD_FAILURE() << "paused without an error event";
                return out;
            }
            // The code stands between '(' and '|' in the last event line. With "x(106001|y" open
            // is 1 and '|' is at 8, so 6 characters from position 2 give "106001".
            const std::string& line = events->lines.back();
            const size_t open = line.find('(');
            // Ending the connection with this code runs the failed action, which fills out.failed.
            // That is how tests can compare the outcome with codes such as 106001.
            Bus().ErrorEndConnect(std::stoi(line.substr(open + 1, line.find('|') - open - 1)));
            EXPECT_TRUE(Settle());
        }
        return out;
    }
    void Snapshot() { ASSERT_TRUE(Send(Api::UserApi()).reply); }

    // Keeps the order of the table, so comparisons with a fixed list check the order as well as
    // the ids.
    template <class T> std::vector<int32_t> Ids(const T* table) const {
        std::vector<int32_t> out;
        for (const auto& row : table->GetList()) out.push_back(row->Id);
        return out;
    }
    // Looks only in UserMissions: daily and special missions are in tables of their own and give
    // null here. The result shares the held row, so a later update in place is visible through it.
    std::shared_ptr<GameLogic::UserMissions::Data> Mission(int32_t missionId) const {
        for (const auto& row : user->UserMissions->GetList())
            if (row->MissionId == missionId) return row;
        return nullptr;
    }
    // An empty wallet table counts as 0, so a baseline is only meaningful once a reply has brought
    // the wallet.
    double Coins() const { return user->UserWallets->GetList().empty() ? 0 : user->UserWallets->GetList()[0]->Coin; }

    std::shared_ptr<AppPlayerView::EventBus> bus = std::make_shared<AppPlayerView::EventBus>();
    std::vector<GameLogic::UserBadge::Data> badges;
};

// Sends all six presents in one request, so that the different kinds of reward and the expired one
// are handled together.
TEST_F(HomeScreenExchange, ReceivedPresentsMoveIntoTheAccountAndLeaveTheBox) {
    Snapshot();
    ASSERT_EQ(Ids(user->UserPresents), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    // Baselines come after Snapshot and before the receipt, so the checks measure only what the
    // presents added.
    const double coinsBefore = Coins();
    const size_t weaponsBefore = user->UserWeapons->GetList().size();

    // 1: 5000 coins; 2: three of item 1; 3: a weapon; 4: past its days; 5: two gacha tickets; 6: unit 3.
    const std::vector<int32_t> ids{1, 2, 3, 4, 5, 6};
    auto out = Send(Api::PresentReceiveApi(ids));
    // The cast gives null for any other reply type, and the assertion below stops the test before
    // it is used.
    auto reply = std::dynamic_pointer_cast<Api::PresentReceiveApiResponse>(out.reply);
    ASSERT_TRUE(reply && reply->Data && reply->Data->Received);
    std::vector<int32_t> received;
    for (const auto& row : *reply->Data->Received) {
        received.push_back(row->Id);
        EXPECT_TRUE(row->IsReceived);
    }
    EXPECT_EQ(received, (std::vector<int32_t>{1, 2, 3, 5, 6})) << "the expired present is not received";
    EXPECT_TRUE(user->UserPresents->GetList().empty()) << "received and expired presents leave the box";
    EXPECT_EQ(Coins(), coinsBefore + 5000);
    // An exact amount, not a difference: the account starts without item 1, so the three from the
    // present are all there is.
    EXPECT_EQ(user->UserItems->GetAmount(1), 3);
    ASSERT_EQ(user->UserWeapons->GetList().size(), weaponsBefore + 1);
    // A reference into the table's list. Use it only before the next Send, since another import
    // may replace the rows.
    const auto& weapon = user->UserWeapons->GetList().back();
    EXPECT_EQ(weapon->WeaponId, 1003);
    EXPECT_EQ(weapon->Rarity, 3);
    EXPECT_EQ(weapon->DropCount, user->UserEquipmentDropCounts->GetList().at(0)->Weapon)
        << "the new piece took the next serial";
    EXPECT_TRUE(user->UserUnits->GetData(3));
    // The list was not cleared after Snapshot, so a count of 1 also means that loading the account
    // raised no badge event.
    ASSERT_EQ(badges.size(), 1u) << "the present reply raises the badge update with the stored row";

    // The next snapshot agrees, gacha tickets included (the receive reply does not carry them).
    Snapshot();
    EXPECT_TRUE(user->UserPresents->GetList().empty());
    EXPECT_EQ(Coins(), coinsBefore + 5000);
    ASSERT_EQ(user->UserGachaTicketses->GetList().size(), 1u);
    EXPECT_EQ(user->UserGachaTicketses->GetList()[0]->Amount, 2);

    // A present that is no longer in the box is refused and changes nothing.
    out = Send(Api::PresentReceiveApi(1));
    EXPECT_EQ(out.failed, 106001);
    EXPECT_EQ(Coins(), coinsBefore + 5000);
}

// The bag has room for one piece and already holds a weapon, so any further equipment has to stay
// in or go to the present box.
TEST_F(HomeScreenExchange, EquipmentThatDoesNotFitTheBagStaysInTheBox) {
    server->WithAccount([](game_server::GameAccount& account) {
        account.Tables["StorageLimit"] = boost::json::parse(R"({"Bag":1,"Home":10})");
        account.Tables["Weapons"] =
            boost::json::parse(R"([{"Id":1,"DropCount":1,"StorageType":1,"WeaponId":1001,"Rarity":1}])");
    });
    // The weapon comes first on purpose: a present that does not fit must not stop the coins after
    // it from being received.
    auto out = Send(Api::PresentReceiveApi(std::vector<int32_t>{3, 1}));
    auto reply = std::dynamic_pointer_cast<Api::PresentReceiveApiResponse>(out.reply);
    ASSERT_TRUE(reply && reply->Data && reply->Data->Received);
    ASSERT_EQ(reply->Data->Received->size(), 1u);
    EXPECT_EQ(reply->Data->Received->at(0)->Id, 1);
    // Only present 1 has left. Present 4 is past its days but was not asked for, so it is still in
    // the box.
    EXPECT_EQ(Ids(user->UserPresents), (std::vector<int32_t>{2, 3, 4, 5, 6}));
    EXPECT_EQ(user->UserWeapons->GetList().size(), 1u);

    // A mission's armour reward that does not fit waits in the box instead.
    ASSERT_TRUE(Send(Api::MissionReceiveApi(AppPlayerView::IMissionMenu::State::Daily)).reply);
    // Weapons and armour share the bag limit: the single weapon fills a Bag of 1, so the armour is
    // not stored.
    EXPECT_TRUE(user->UserArmors->GetList().empty());
    const auto& waiting = user->UserPresents->GetList().back();
    EXPECT_EQ(waiting->Kind, 7);
    EXPECT_EQ(waiting->EquipmentId, 2001);
    ASSERT_EQ(user->UserStorageLimits->GetList().size(), 1u);
    EXPECT_EQ(user->UserStorageLimits->GetList()[0]->Bag, 1);
}

TEST_F(HomeScreenExchange, MissionsAreReceivedOneByOneOrByTabAndTrackingCountsUp) {
    ASSERT_TRUE(Send(Api::MissionListApi()).reply);
    ASSERT_EQ(user->UserMissions->GetList().size(), 4u);
    ASSERT_EQ(user->UserMissionDailies->GetList().size(), 3u);
    ASSERT_EQ(user->UserMissionSpecials->GetList().size(), 1u);
    // Held across the next request to show that the row object stays the same and only its
    // contents change.
    const auto first = Mission(1001);
    ASSERT_TRUE(first && first->CanReceive());

    // One mission: its coin reward waits in the present box; the held row is updated in place.
    ASSERT_TRUE(Send(Api::MissionReceiveApi(1001)).reply);
    EXPECT_EQ(Mission(1001), first);
    EXPECT_TRUE(first->GetReceivedFlg());
    ASSERT_FALSE(user->UserPresents->GetList().empty());
    // The newest present is the last in the list. Read it before the next Send, which may replace
    // the list it refers to.
    const auto& reward = user->UserPresents->GetList().back();
    EXPECT_EQ(reward->Kind, 1);
    EXPECT_EQ(reward->Amount, 1000);

    // Again: refused, nothing more is granted.
    const size_t presents = user->UserPresents->GetList().size();
    // A mission already received and one not yet finished are refused with the same code, 106000.
    EXPECT_EQ(Send(Api::MissionReceiveApi(1001)).failed, 106000);
    EXPECT_EQ(user->UserPresents->GetList().size(), presents);
    // Unfinished.
    EXPECT_EQ(Send(Api::MissionReceiveApi(1002)).failed, 106000);

    // The daily tab: both finished dailies; the armour reward goes straight into the bag.
    const size_t armours = user->UserArmors->GetList().size();
    ASSERT_TRUE(Send(Api::MissionReceiveApi(AppPlayerView::IMissionMenu::State::Daily)).reply);
    std::vector<int32_t> receivedDailies;
    // Two of the three dailies must carry the flag, which shows that receiving by tab skips the
    // one that is not ready instead of failing.
    for (const auto& row : user->UserMissionDailies->GetList())
        if (row->GetReceivedFlg()) receivedDailies.push_back(row->MissionId);
    EXPECT_EQ(receivedDailies, (std::vector<int32_t>{2001, 2003}));
    ASSERT_EQ(user->UserArmors->GetList().size(), armours + 1);
    EXPECT_EQ(user->UserArmors->GetList().back()->ArmorId, 2001);
    EXPECT_FALSE(Mission(4001)->GetReceivedFlg()) << "the event tab is not the daily tab";

    // Tracking the push-notification action finishes its mission.
    ASSERT_FALSE(Mission(1003)->CanReceive());
    ASSERT_TRUE(Send(Api::MissionTrackingApi(GameLogic::MissionTrackingType::Type::ACTIVE_PUSH_NOTIFICATION)).reply);
    EXPECT_TRUE(Mission(1003)->CanReceive());
    // A single tracked action is enough here: Progress 1 makes the mission receivable, but it
    // still has to be received.
    EXPECT_EQ(Mission(1003)->Progress, 1);
}

TEST_F(HomeScreenExchange, NoticeReadAllClearsTheBadgeWithoutData) {
    Snapshot();
    ASSERT_TRUE(user->UserBadge->GetData(0));
    ASSERT_TRUE(user->UserBadge->GetData(0)->IsShowNoticeBadge) << "the sample account has unread notices";
    // Drops whatever was recorded so far, so that the count below belongs to the read-all request
    // alone.
    badges.clear();
    ASSERT_TRUE(Send(Api::NoticeReadAllApi()).reply);
    EXPECT_FALSE(user->UserBadge->GetData(0)->IsShowNoticeBadge);
    EXPECT_TRUE(user->UserBadge->GetData(0)->IsShowMissionBadge) << "only the notice badge";
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_FALSE(badges[0].IsShowNoticeBadge);
    // Loads the badge row from the server again. Without this the test would only show that the
    // client cleared its own flag.
    Snapshot();
    EXPECT_FALSE(user->UserBadge->GetData(0)->IsShowNoticeBadge) << "the server agrees";
}

TEST_F(HomeScreenExchange, RenameStatisticsAndBanners) {
    ASSERT_TRUE(Send(Api::ProfileChangeNameApi("トブル")).reply);
    ASSERT_EQ(user->UserProfile->GetList().size(), 1u);
    EXPECT_EQ(user->UserProfile->GetList()[0]->Name, "トブル");

    // The server judges the name: too long is refused and the profile stays.
    EXPECT_EQ(Send(Api::ProfileChangeNameApi("あいうえおかきくけこさしす")).failed, 106002);
    // The refused name has 13 characters, the accepted one 3. The old name must still be stored,
    // so the client does not write the new one before the server agrees.
    EXPECT_EQ(user->UserProfile->GetList()[0]->Name, "トブル");

    auto stats = std::dynamic_pointer_cast<Api::StatsApiResponse>(Send(Api::StatsApi()).reply);
    ASSERT_TRUE(stats && stats->Data);
    ASSERT_FALSE(stats->Data->Stats.empty());
    // The statistics text contains the name set above, so the server builds it from the renamed
    // profile. This check depends on the rename having run first.
    EXPECT_EQ(stats->Data->Stats[0].GetDescription(), "プレイヤー名：トブル");

    auto banners = std::dynamic_pointer_cast<Api::HomeBannerResponse>(Send(Api::HomeBannerApi()).reply);
    ASSERT_TRUE(banners && banners->Data);
    ASSERT_EQ(banners->Data->HomeBanner.size(), 3u);
    for (const auto& banner : banners->Data->HomeBanner) {
        EXPECT_TRUE(banner.Type == 1 || banner.Type == 2);
        EXPECT_FALSE(banner.ImageName.empty());
        EXPECT_LT(banner.StartDate, banner.EndDate);
    }
    EXPECT_EQ(banners->Data->HomeBanner[2].DisplayWordType, 2);
    EXPECT_FALSE(banners->Data->HomeBanner[2].DisplayWord.empty());
}

// Each fault hits the same receive request, and the client must end with a failure, the same
// tables and no badge event. Only the client's tables are compared; no Snapshot follows, so
// nothing is said about the server's account.
TEST_F(HomeScreenExchange, FailedOrBrokenRepliesLeaveTheTablesAsTheyWere) {
    Snapshot();
    const auto boxBefore = Ids(user->UserPresents);
    const double coinsBefore = Coins();
    struct Case {
        const char* name;
        game_server::GameServer::FaultKind kind;
    };
    const std::vector<Case> cases = {
        {"error code", game_server::GameServer::FaultKind::ErrorCode},
        {"truncated body", game_server::GameServer::FaultKind::Truncated},
        {"not JSON", game_server::GameServer::FaultKind::NotJson},
    };
    // Send answers the error dialog of a paused queue, so the queue is free again when the next
    // case starts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        badges.clear();
        game_server::GameServer::Fault fault;
        fault.kind = c.kind;
        // Only this path is disturbed, and the Snapshot above was taken before any fault was
        // added.
        fault.path = "Present/Receive";
        fault.code = 100500;
        // Past the retry limit, so that the request ends in its failure action.
        fault.times = -1;
        server->AddFault(fault);
        auto out = Send(Api::PresentReceiveApi(1));
        // Removed before the checks, so that the next case meets its own fault only.
        server->ClearFaults();
        EXPECT_FALSE(out.reply);
        EXPECT_TRUE(out.failed);
        EXPECT_EQ(Ids(user->UserPresents), boxBefore);
        EXPECT_EQ(Coins(), coinsBefore);
        EXPECT_TRUE(badges.empty()) << "no import, no badge update";
    }
}

} // namespace
