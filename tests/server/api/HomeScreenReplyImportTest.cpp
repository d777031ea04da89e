/*
 * Feeds reply text to the response parsers and imports the result into real user tables, to pin
 * down what a reply may change: an absent key leaves its table alone, a present list replaces it,
 * and single rows are updated in place. The fixture installs a preference store, user data and an
 * event bus in the global binders and takes them out again. Tests go through Import for parsing
 * and storing, and read the tables and the recorded badge events afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamedata/UserData.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/UserBadge.h"
#include "gamedata/user/UserMissionDailies.h"
#include "gamedata/user/UserMissions.h"
#include "gamedata/user/UserPresent.h"
#include "gamedata/user/UserProfile.h"
#include "gamedata/user/equipment/UserStorageLimit.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "gameplay/Binder.h"
#include "platform/PreferenceStore.h"
#include "server/api/home/MissionReceiveResponseParser.h"
#include "server/api/home/NoticeReadAllApiResponseParser.h"
#include "server/api/home/PresentReceiveResponseParser.h"
#include "server/api/account/ProfileChangeNameResponseParser.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/Binder.h"
#include "ui/EventBus.h"

namespace {

// Replies read straight from text into the real tables, without a server.
class HomeScreenReplies : public ::testing::Test {
protected:
    HomeScreenReplies() {
        platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(m_dir / "prefs"));
        user = std::make_shared<GameLogic::UserData>();
        GameLogic::Binder::SetUserData(user);
        AppPlayerView::Binder::SetEventBus(m_bus);
        m_bus->OnUpdateBadge().Subscribe([this](const GameLogic::UserBadge::Data& b) { badges.push_back(b); });
    }
    // The destructor body runs before the members are destroyed, so the global references are
    // dropped while the bus, the user data and the directory of the store still exist. The next
    // test then starts without them.
    ~HomeScreenReplies() override {
        AppPlayerView::Binder::ClearAll();
        GameLogic::Binder::SetUserData(nullptr);
        platform::PreferenceStore::SetDefault(nullptr);
    }
    // Parser and reply are gone when this returns, so later checks see only what the tables kept.
    // A failed ASSERT_TRUE leaves just this helper; the calling test goes on.
    template <class TParser> void Import(const std::string& text) {
        TParser parser;
        ASSERT_TRUE(parser.SetResponse(text)) << text;
        parser.Reply()->Import();
    }
    // Puts the row straight into the table without a reply. No event comes from this: the tests
    // below count only those raised by the imported replies.
    void HoldBadge(bool notice, bool mission) {
        auto row = std::make_shared<GameLogic::UserBadge::Data>();
        row->IsShowNoticeBadge = notice;
        row->IsShowMissionBadge = mission;
        user->UserBadge->Import({row});
    }

    TempDir m_dir;
    std::shared_ptr<AppPlayerView::EventBus> m_bus = std::make_shared<AppPlayerView::EventBus>();
    std::shared_ptr<GameLogic::UserData> user;
    std::vector<GameLogic::UserBadge::Data> badges;
};

// Three cases are kept apart: a key that is absent, a key with an empty list and a key with rows.
TEST_F(HomeScreenReplies, AKeyTheReplyLacksLeavesItsTable) {
    Import<Api::MissionReceiveResponseParser>(
        R"({"Data":{"User":{"Missions":[{"Id":1}],"MissionDailies":[{"Id":2}],"Weapons":[{"DropCount":3}],"StorageLimit":{"Bag":50}}}})");
    // No dailies and no storage limit this time; an empty list of missions empties that table.
    Import<Api::MissionReceiveResponseParser>(R"({"Data":{"User":{"Missions":[],"Weapons":[{"DropCount":4}]}}})");
    EXPECT_TRUE(user->UserMissions->GetList().empty());
    ASSERT_EQ(user->UserMissionDailies->GetList().size(), 1u);
    EXPECT_EQ(user->UserMissionDailies->GetList()[0]->Id, 2);
    // Still one weapon, now with DropCount 4 instead of 3: the new list replaced the old one and
    // was not added to it.
    ASSERT_EQ(user->UserWeapons->GetList().size(), 1u);
    EXPECT_EQ(user->UserWeapons->GetList()[0]->DropCount, 4);
    ASSERT_EQ(user->UserStorageLimits->GetList().size(), 1u);
    EXPECT_EQ(user->UserStorageLimits->GetList()[0]->Bag, 50);

    // Without "User", or without "Data", nothing changes.
    Import<Api::MissionReceiveResponseParser>(R"({"Data":{}})");
    Import<Api::MissionReceiveResponseParser>(R"({"Code":200})");
    EXPECT_EQ(user->UserWeapons->GetList().size(), 1u);
    EXPECT_EQ(user->UserMissionDailies->GetList().size(), 1u);
}

// The reply carries no badge, so the event can only come from the row HoldBadge stored.
TEST_F(HomeScreenReplies, PresentReceiptRaisesTheStoredBadgeRowAfterItsImport) {
    HoldBadge(true, false);
    Import<Api::PresentReceiveResponseParser>(
        R"({"Data":{"User":{"Presents":[{"Id":9}],"Wallet":{"Coin":10}},"Received":[{"Id":4,"IsReceived":true}]}})");
    ASSERT_EQ(user->UserPresents->GetList().size(), 1u);
    EXPECT_EQ(user->UserPresents->GetList()[0]->Id, 9) << "the received rows are shown, not stored";
    EXPECT_EQ(user->UserWallets->GetList().at(0)->Coin, 10);
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_TRUE(badges[0].IsShowNoticeBadge);

    // A reply without data still refreshes the badges from the stored row.
    Import<Api::PresentReceiveResponseParser>(R"({"Code":0})");
    // The list was not cleared since the first receipt, so 2 means one more event.
    EXPECT_EQ(badges.size(), 2u);
    EXPECT_EQ(user->UserPresents->GetList().size(), 1u);
}

TEST_F(HomeScreenReplies, ReadAllClearsOnlyTheNoticeBadgeOfTheHeldRow) {
    HoldBadge(true, true);
    // Keeps the pointer to the row, so that the checks can tell a change in place from a
    // replacement by a new row.
    const auto held = user->UserBadge->GetData(0);
    // The reply says the notice badge is still shown. The flag must end up false all the same, so
    // the value in the reply is not what decides it.
    Import<Api::NoticeReadAllApiResponseParser>(R"({"Code":200,"Data":{"Badge":{"IsShowNoticeBadge":true}}})");
    EXPECT_EQ(user->UserBadge->GetData(0), held);
    EXPECT_FALSE(held->IsShowNoticeBadge);
    EXPECT_TRUE(held->IsShowMissionBadge);
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_FALSE(badges[0].IsShowNoticeBadge);

    // Before any badge row arrived there is nothing to clear and nothing to raise.
    user->UserBadge->Import(GameLogic::UserBadge::RowList{});
    LogCapture log;
    Import<Api::NoticeReadAllApiResponseParser>(R"({"Code":200})");
    // Still the one event from the first import.
    EXPECT_EQ(badges.size(), 1u);
    EXPECT_TRUE(log.Contains("no badge row"));
}

// Code that holds the profile row must see the new name through the pointer it already has, so the
// test compares the pointer as well as the value.
TEST_F(HomeScreenReplies, RenameReplacesTheOneProfileRowInPlace) {
    Import<Api::ProfileChangeNameResponseParser>(R"({"Data":{"User":{"Profile":{"Id":1,"UserId":5,"Name":"a"}}}})");
    const auto held = user->UserProfile->GetList().at(0);
    Import<Api::ProfileChangeNameResponseParser>(R"({"Data":{"User":{"Profile":{"Id":1,"UserId":5,"Name":"b"}}}})");
    ASSERT_EQ(user->UserProfile->GetList().size(), 1u);
    EXPECT_EQ(user->UserProfile->GetList()[0], held);
    EXPECT_EQ(held->Name, "b");
    Import<Api::ProfileChangeNameResponseParser>(R"({"Data":{"User":{"Profile":null}}})");
    EXPECT_EQ(held->Name, "b") << "a null row changes nothing";
}

} // namespace
