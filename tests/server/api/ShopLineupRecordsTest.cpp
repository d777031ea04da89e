/*
 * Checks the records behind the item shop, the store packs and the gacha screens: their prices,
 * their display texts and the way their parsers treat rows they can't read. The fixture registers
 * a master, the player's tables and a preference store globally, because the records take none of
 * these as arguments and look them up when a getter is called. The tests on single records build
 * them by hand through two small factories. The last test feeds JSON replies to the parsers and
 * counts which rows survive.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <climits>
#include <memory>
#include <string>
#include <string_view>

#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/UserData.h"
#include "gamedata/master/equipment/Armor.h"
#include "gamedata/master/equipment/Item.h"
#include "gamedata/master/equipment/Weapon.h"
#include "gamedata/user/items/UserItem.h"
#include "gamedata/user/items/UserWallet.h"
#include "platform/PreferenceStore.h"
#include "server/api/shop/ShopLineupResponseParser.h"
#include "server/api/shop/ShopStoreItemLineupResponseParser.h"
#include "server/api/gacha/GachaParser.h"
#include "server/api/gacha/GachaRollParser.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Kind = GameLogic::KindInformation::Kind;
using ItemLineup = Api::ShopLineupResponseData::Data;
using StoreLineup = Api::ShopStoreItemLineupResponseData::Data;
using Bonus = Api::ShopStoreItemLineupResponseData::Bonus;

// A sword and a ring in the master, an item of effect rate 2500, and the player's tables.
class ShopLineups : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the registered addresses refer to
    // complete objects. The master rows are loaded once here and shared by the lineup and bonus
    // tests.
    ShopLineups() {
        platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(m_folder.Path() / "prefs"));
        GameLogic::detail::SetRegisteredMaster(&m_master);
        GameLogic::detail::SetRegisteredUserData(&m_user);
        AddMaster<GameLogic::Weapon>(R"([{"WeaponId":1004,"WeaponType":2,"Name":"Claymore","UnitEquipmentGroupId":1,
                                          "Attack":120,"ResourceName":"1004"}])");
        AddMaster<GameLogic::Armor>(
            R"([{"ArmorId":2701,"ArmorType":7,"Name":"Ring","UnitEquipmentGroupId":1,"Defense":60,
                                         "ResourceName":"2701_b"},
                                        {"ArmorId":2001,"ArmorType":1,"Name":"Cap","UnitEquipmentGroupId":1,"Defense":40,
                                         "ResourceName":"2001_a"}])");
        AddMaster<GameLogic::Item>(
            R"([{"ItemId":2,"Name":"Elixir","Description":"Revives.","EffectType":1,"EffectRate":2500}])");
    }
    // Runs before the members are destroyed, so the globals are cleared while their targets still
    // exist. Without this the next test would start with pointers into a dead fixture.
    ~ShopLineups() override {
        GameLogic::detail::SetRegisteredUserData(nullptr);
        GameLogic::detail::SetRegisteredMaster(nullptr);
        platform::PreferenceStore::SetDefault(nullptr);
    }
    // The assertion needs a void function, which is why this isn't written out in the constructor.
    // A failed decode returns from the helper only: the table stays unfilled, the constructor
    // carries on and the failure is reported.
    template <class T> void AddMaster(std::string_view rows) {
        auto incoming = T::DecodeRows(boost::json::parse(rows), "test");
        ASSERT_TRUE(incoming);
        m_master.GetTable<T>()->Import(std::move(*incoming));
    }
    // The defaults stand for an offer without restrictions: a limit of -1 is unlimited, and the
    // all-zero date means there is no end date.
    static ItemLineup Item(int32_t price, int32_t limit = -1, std::string endDate = "0000-00-00 00:00:00") {
        ItemLineup l;
        l.PriceStandardValue = price;
        l.PurchaseCountLimit = limit;
        l.EndDate = std::move(endDate);
        return l;
    }
    static StoreLineup Store(int32_t price, int32_t limit = -1, std::string endDate = "0000-00-00 00:00:00") {
        StoreLineup l;
        l.Price = price;
        l.PurchaseCountLimit = limit;
        l.EndDate = std::move(endDate);
        return l;
    }

    TempDir m_folder;
    GameLogic::Master m_master{nullptr};
    GameLogic::UserData m_user;
};

// The flag picks the currency: true gives the stored price and false five times as much, so 30
// becomes 150. A leading count multiplies as well, so three pieces with false cost 30 x 3 x 5 =
// 450. The text names the currency that matches the flag.
TEST_F(ShopLineups, ItemShopPricesInDiamondsAndInFiveTimesAsManyGoldTickets) {
    const ItemLineup lineup = Item(30);
    EXPECT_EQ(lineup.GetPrice(true), 30);
    EXPECT_EQ(lineup.GetPrice(false), 150);
    EXPECT_EQ(lineup.GetPrice(3, true), 90);
    EXPECT_EQ(lineup.GetPrice(3, false), 450);
    EXPECT_EQ(lineup.GetFormattedPrice(true), "虹の覇券x30個\nで購入する");
    EXPECT_EQ(lineup.GetFormattedPrice(false), "金の覇券x150個\nで購入する");
    EXPECT_EQ(lineup.GetFormattedPrice(3, false), "金の覇券x450個\nで購入する");
    EXPECT_FALSE(lineup.IsStoreItem());
    // A price beyond the range is held at its end, not wrapped.
    EXPECT_EQ(Item(INT32_MAX / 2).GetPrice(false), INT32_MAX);
    // INT32_MAX / 2 is 1073741823; times -4 it is -4294967292, below the lowest int32_t, so the
    // result stops at INT32_MIN. The line before it overflows upwards in the same way through the
    // factor of five.
    EXPECT_EQ(Item(INT32_MAX / 2).GetPrice(-4, true), INT32_MIN);

    const StoreLineup store = Store(12000);
    EXPECT_EQ(store.GetPrice(false), 12000) << "a store price is yen whichever currency is asked";
    // Yen amounts are grouped in threes, so 12000 gains a comma while 120 has none.
    EXPECT_EQ(store.GetFormattedPrice(true), "¥12,000");
    EXPECT_EQ(Store(120).GetFormattedPrice(true), "¥120");
    EXPECT_TRUE(store.IsStoreItem());
    // Kind and id don't come from the row: a record with only price, limit and date set still
    // reports diamonds with id 0.
    EXPECT_EQ(store.GetKind(), Kind::Diamonds);
    EXPECT_EQ(store.GetId(), 0);
}

TEST_F(ShopLineups, PurchaseLimitAndEndDateTexts) {
    struct Case {
        int32_t limit;
        const char* text;
    };
    // Zero reads as already bought, -1 as unlimited, and a positive number as the purchases left.
    // Both record types must give the same text for the same limit.
    for (const Case& c : {Case{0, "購入済み"}, Case{-1, "無制限"}, Case{2, "残り2回"}}) {
        EXPECT_EQ(Item(1, c.limit).GetFormattedPurchaseLimit(), c.text);
        EXPECT_EQ(Store(1, c.limit).GetFormattedPurchaseLimit(), c.text);
        EXPECT_EQ(Store(1, c.limit).GetPurchaseLimit(), c.limit);
    }

    // The all-zero date must give an empty text, not be formatted as if it were a real day.
    EXPECT_EQ(Item(1).GetEndDate(), "");
    EXPECT_EQ(Store(1).GetEndDate(), "");
    // The store shows the last minute on sale; the item shop the end itself.
    EXPECT_EQ(Item(1, -1, "2024-05-01 00:00:00").GetEndDate(), "2024/05/01 00:00まで");
    EXPECT_EQ(Store(1, -1, "2024-05-01 00:00:00").GetEndDate(), "2024/04/30 23:59まで");
    // Stepping back from midnight carries through day, month and year: the start of 2025 is shown
    // as 23:59 on 31 December 2024.
    EXPECT_EQ(Store(1, -1, "2025-01-01 00:00:00").GetEndDate(), "2024/12/31 23:59まで");
    EXPECT_EQ(Item(1, -1, "2024-12-09 08:05:00").GetEndDate(), "2024/12/09 08:05まで");

    // An unreadable date shows the same empty text as no date, so the log line quoting the value
    // is the only sign of the difference.
    LogCapture log;
    EXPECT_EQ(Item(1, -1, "soon").GetEndDate(), "");
    EXPECT_TRUE(log.Contains("soon"));
}

// Each mark becomes one line feed, including a leading mark and two in a row; neighbours aren't
// merged.
TEST_F(ShopLineups, DescriptionsTurnBreakMarksIntoLineFeeds) {
    ItemLineup item = Item(1);
    item.Description = "a<br>b<br><br>c";
    EXPECT_EQ(item.GetDescription(), "a\nb\n\nc");
    StoreLineup store = Store(1);
    store.Description = "<br>x";
    EXPECT_EQ(store.GetDescription(), "\nx");
}

TEST_F(ShopLineups, HeldAmountsAreReadWhenAsked) {
    ItemLineup lineup = Item(1);
    EXPECT_EQ(lineup.GetUserHasAmount(), 0.0) << "no item group";
    Api::ShopLineupResponseData::ShopItemGroup group;
    group.Kind = 2; // shown as an item whatever the kind says
    group.ObjectId = 2;
    group.Amount = 3;
    lineup.ItemGroups.push_back(group);
    // The row's own Id is 1 and its ItemId is 2, so the answer 7 shows that the group's ObjectId
    // is matched against ItemId. The import comes after the lineup was built, which proves the
    // amount isn't stored in the lineup.
    ASSERT_TRUE(m_user.UserItems->ImportJson(boost::json::parse(R"([{"Id":1,"ItemId":2,"Amount":7}])")));
    EXPECT_EQ(lineup.GetUserHasAmount(), 7.0);
    const auto* first = lineup.GetShopItemData();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetKind(), Kind::Item);
    EXPECT_EQ(first->GetItemId(), 2);
    // The 3 is what one purchase grants, as opposed to the 7 the player holds; the 2500 below
    // comes from the item's master row.
    EXPECT_EQ(first->GetAmount(), 3);
    EXPECT_EQ(first->GetValue(), 2500.0);

    ASSERT_TRUE(m_user.UserWallets->ImportJson(
        boost::json::parse(R"({"Coin":0,"FreeDiamond":40,"PaidDiamond":2,"GoldTicket":0})")));
    // Free and paid diamonds are added together: 40 + 2 = 42.
    EXPECT_EQ(Store(1).GetUserHasAmount(), 42.0);
}

TEST_F(ShopLineups, PackBonusAnswersFromTheMasterOfItsKind) {
    // Only the second skill slot is filled, so the list checks below can tell whether the slots
    // keep their positions.
    auto bonus = [](int32_t kind, int32_t objectId) {
        Bonus b;
        b.Kind = kind;
        b.ObjectId = objectId;
        b.Amount = 1;
        b.EnchantSkillId2 = 11;
        b.EnchantSkillRate2 = 500;
        return b;
    };
    const Bonus sword = bonus(6, 1004);
    EXPECT_TRUE(sword.IsEquipment());
    // The value comes from a different master column for each kind: attack for kind 6, defense for
    // kind 7 and effect rate for kind 4.
    EXPECT_EQ(sword.GetValue(), 120.0);
    EXPECT_EQ(sword.GetResourcePath(), sword.GetEquipmentMaster()->GetResourcePath());
    EXPECT_EQ(sword.GetEquipmentCategory(), sword.GetEquipmentMaster()->GetEquipmentCategory());
    EXPECT_NE(sword.GetEquipmentCategory(), GameLogic::EquipmentCategory::UNSPECIFIED);
    EXPECT_FALSE(sword.IsFinger());
    EXPECT_EQ(sword.GetName(), "Claymore");
    // The lists have four entries whatever is filled in, and unused slots stay as 0 so that ids
    // and rates line up by index.
    EXPECT_EQ(sword.GetEnchantSkillIdList(), (std::vector<int32_t>{0, 11, 0, 0}));
    EXPECT_EQ(sword.GetEnchantSkillRateList(), (std::vector<int32_t>{0, 500, 0, 0}));

    // Both pieces are kind 7, so the answer depends on the master's ArmorType: 7 for the ring, 1
    // for the cap.
    EXPECT_TRUE(bonus(7, 2701).IsFinger());
    EXPECT_FALSE(bonus(7, 2001).IsFinger());
    EXPECT_EQ(bonus(7, 2001).GetValue(), 40.0);

    const Bonus item = bonus(4, 2);
    EXPECT_FALSE(item.IsEquipment());
    EXPECT_FALSE(item.IsFinger());
    EXPECT_EQ(item.GetValue(), 2500.0);

    EXPECT_EQ(bonus(2, 0).GetValue(), 0.0);
    EXPECT_EQ(bonus(6, 9999).GetValue(), 0.0) << "a missing master row answers neutrally";
    EXPECT_EQ(bonus(6, 9999).GetResourcePath(), "");
}

TEST_F(ShopLineups, RowsWithUnknownEnumerationsAreSkippedAndTheRestKept) {
    LogCapture log;
    Api::ShopLineupResponseParser items;
    // PriceType 9 is unknown, so lineup 2 is dropped and logged by its id, while 1 and 3 keep
    // their order. The parse as a whole still succeeds.
    ASSERT_TRUE(
        items.SetResponse(R"({"Data":{"ShopItemLineup":[{"LineupId":1,"PriceType":2},{"LineupId":2,"PriceType":9},
                                                               {"LineupId":3,"PriceType":1}]}})"));
    ASSERT_TRUE(items.Reply()->Data);
    const auto& lineups = items.Reply()->Data->ShopItemLineup;
    ASSERT_EQ(lineups.size(), 2u);
    EXPECT_EQ(lineups[0].LineupId, 1);
    EXPECT_EQ(lineups[1].LineupId, 3);
    EXPECT_TRUE(log.Contains("shop lineup 2"));

    Api::ShopStoreItemLineupResponseParser store;
    // Skipping works on two levels. TabType 3 drops the whole first lineup, while Kind 42 drops
    // only one bonus, leaving bonuses 1 and 3 in the kept pack.
    ASSERT_TRUE(store.SetResponse(R"({"Data":{"ShopStoreItemLineup":[{"LineupId":1,"TabType":3},
        {"LineupId":2,"TabType":2,"Bonus":[{"Id":1,"Kind":6},{"Id":2,"Kind":42},{"Id":3,"Kind":4}]}]}})"));
    ASSERT_TRUE(store.Reply()->Data);
    const auto& packs = store.Reply()->Data->ShopStoreItemLineup;
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0].TabType, Api::ShopStoreItemLineupApiResponse::TabType::Pack);
    ASSERT_EQ(packs[0].GetBonusList().size(), 2u);
    EXPECT_EQ(packs[0].GetBonusList()[1].Id, 3);

    Api::Gacha::GachaParser gacha;
    // The second feature has Kind 5 and the third Attribute 8, and both are dropped; the lineup
    // that contains them stays with its one readable feature.
    ASSERT_TRUE(gacha.SetResponse(R"({"Data":{"ShopLineup":[{"LineupId":4,"GachaFeatures":[
        {"GachaEquipmentId":1,"Kind":6,"Attribute":1},{"GachaEquipmentId":2,"Kind":5},{"GachaEquipmentId":3,"Kind":7,"Attribute":8}]}]}})"));
    ASSERT_TRUE(gacha.Reply()->Data);
    ASSERT_EQ(gacha.Reply()->Data->ShopLineup.size(), 1u);
    ASSERT_EQ(gacha.Reply()->Data->ShopLineup[0].GachaFeatures.size(), 1u);
    EXPECT_EQ(gacha.Reply()->Data->ShopLineup[0].GachaFeatures[0].GachaEquipmentId, 1);

    Api::Gacha::GachaRollParser roll;
    ASSERT_TRUE(roll.SetResponse(R"({"Data":{"GachaResults":[{"Kind":7,"DropCount":3},{"Kind":1,"DropCount":4}]}})"));
    ASSERT_EQ(roll.Reply()->Data->GachaResults.size(), 1u);
    EXPECT_EQ(roll.Reply()->Data->GachaResults[0].DropCount, 3);
    roll.Reply()->Import(); // no "User": nothing to write
    EXPECT_TRUE(m_user.UserWeapons->GetList().empty());
}

} // namespace
