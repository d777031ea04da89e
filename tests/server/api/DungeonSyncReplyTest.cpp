/*
 * Parses a sync reply and imports it into bound user data, then checks which parts took effect.
 * The reply deliberately holds more than should be taken, and a subscription on the event bus
 * records the badge updates raised by the import. User data, event bus and preference store are
 * global bindings, set up before the import and released at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gamedata/UserData.h"
#include "gamedata/user/UserBadge.h"
#include "gamedata/user/UserMyset.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "gameplay/Binder.h"
#include "platform/PreferenceStore.h"
#include "server/api/dungeon/DungeonSyncParser.h"
#include "support/TempDir.h"
#include "ui/Binder.h"
#include "ui/EventBus.h"

namespace {

// Of a sync reply only the loadouts, the badge and the notice are taken; the badge update
// carries the reply's own badge record.
TEST(DungeonSyncReply, TakesOnlyLoadoutsBadgeAndNoticeAndRaisesTheReplysBadge) {
    TempDir dir;
    // Puts the default preference store into a temporary folder, so the import works on a fresh
    // store of its own.
    platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(dir / "prefs"));
    auto user = std::make_shared<GameLogic::UserData>();
    GameLogic::Binder::SetUserData(user);
    auto bus = std::make_shared<AppPlayerView::EventBus>();
    AppPlayerView::Binder::SetEventBus(bus);
    std::vector<GameLogic::UserBadge::Data> badges;
    // Has to be subscribed before the import, which is what raises the update. Collecting into a
    // list lets the test see that it came exactly once.
    bus->OnUpdateBadge().Subscribe([&](const GameLogic::UserBadge::Data& b) { badges.push_back(b); });

    Api::DungeonSyncParser parser;
    // The weapon and the wallet are there to be ignored: their tables must still be empty after
    // the import.
    ASSERT_TRUE(parser.SetResponse(
        R"({"Code":200,"Data":{"User":{"Mysets":[{"MysetId":2}],"Weapons":[{"DropCount":5}],"Wallet":{"Coin":9}},)"
        R"("Badge":{"IsShowNoticeBadge":false,"IsShowMissionBadge":true},"Notice":{"LatestNoticeId":3}}})"));
    parser.Reply()->Import();
    EXPECT_EQ(user->UserMysets->GetList().size(), 1u);
    EXPECT_TRUE(user->UserWeapons->GetList().empty());
    EXPECT_TRUE(user->UserWallets->GetList().empty());
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_TRUE(badges[0].IsShowMissionBadge);
    EXPECT_FALSE(badges[0].IsShowNoticeBadge);

    // These bindings outlast the test body, while the badge list and the folder do not, so they
    // are released before the locals go.
    AppPlayerView::Binder::ClearAll();
    GameLogic::Binder::SetUserData(nullptr);
    platform::PreferenceStore::SetDefault(nullptr);
}

} // namespace
