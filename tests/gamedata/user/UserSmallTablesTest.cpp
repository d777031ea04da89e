/*
 * Checks the smaller user-data tables and the item helpers that read them. A test imports user
 * rows from JSON, adds the master rows a rule depends on, then asks a table or a static helper,
 * which finds its data through the registered registry and master. The fixture is rebuilt per
 * test, so a missing row is a real starting state. Order inside a test matters, because limits,
 * notice flags and counters change what later calls return.
 */
#include <gtest/gtest.h>

#include <limits>

#include "UserTableTestSupport.h"
#include "app/storage/EncryptedPreferences.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/master/GameString.h"
#include "gamedata/master/equipment/Item.h"
#include "gamedata/master/LimitSetting.h"
#include "gamedata/master/equipment/Weapon.h"
#include "gamedata/user/items/ConsumableItemUtility.h"
#include "gamedata/user/items/ItemUtility.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/UserBadge.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gamedata/user/UserDungeon.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/items/UserGachaTickets.h"
#include "gamedata/user/items/UserItem.h"
#include "gamedata/user/items/UserItemEffect.h"
#include "gamedata/user/UserMissionDailies.h"
#include "gamedata/user/UserMissionSpecials.h"
#include "gamedata/user/UserMissions.h"
#include "gamedata/user/UserMyset.h"
#include "gamedata/user/UserNotice.h"
#include "gamedata/user/UserPresent.h"
#include "gamedata/user/UserProfile.h"
#include "gamedata/user/equipment/UserStorageLimit.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "support/LogCapture.h"

using namespace GameLogic;

namespace {

using Kind = KindInformation::Kind;

class SmallTables : public user_test::UserTables {
protected:
    // AddMaster appends to the rows already present, so a test can check the behaviour without a
    // limit first and add the limit half-way.
    void Limits(const std::string& rows) { AddMaster<LimitSetting>(rows); }

    // Pieces in a storage: weapons and armour together.
    void HoldPieces(int weapons, int armour, StorageType storage) {
        // Serials start at 1 in both tables, so pieces stay distinct within a table.
        // HoldPieces(40, 20, Bag) gives weapon serials 1 to 40 and armour serials 1 to 20, 60
        // pieces in the bag.
        UserWeapon::RowList w;
        for (int i = 0; i < weapons; ++i) {
            w.push_back(std::make_shared<UserWeapon::Data>());
            w.back()->DropCount = i + 1;
            w.back()->StorageType = storage;
        }
        User().UserWeapons->Import(w);
        UserArmor::RowList a;
        for (int i = 0; i < armour; ++i) {
            a.push_back(std::make_shared<UserArmor::Data>());
            a.back()->DropCount = i + 1;
            a.back()->StorageType = storage;
        }
        User().UserArmors->Import(a);
    }
};

// Reads the rows into table T and writes them back.
template <class T> std::string RoundTrip(user_test::UserTables& fixture, T& table, const std::string& json) {
    (void)fixture;
    // Non-fatal, so after a failed import the remaining tables are still checked. The result is an
    // array even for a bare input object, because the whole row list is written.
    EXPECT_TRUE(table.ImportJson(boost::json::parse(json))) << json;
    return App::JsonUtils::SerializeList(table.GetList());
}

} // namespace

// Whole strings are compared, so field order and number format are fixed along with the values.
// Zero and false values must be written too: a writer that left out defaults would fail.
TEST_F(SmallTables, EveryUserTableKeepsEveryFieldThroughARoundTrip) {
    UserData& u = User();
    const std::string weapon =
        R"({"Id":1,"DropCount":2,"StorageType":3,"IsFavorite":true,"WeaponId":4,"Rarity":5,"Level":6,"LevelUpValue":0,)"
        R"("Attribute":1,"IsDisabled":1,"EnchantSkillId1":7,"EnchantSkillId2":8,"EnchantSkillId3":9,"EnchantSkillId4":10,)"
        R"("EnchantSkillRate1":11,"EnchantSkillRate2":12,"EnchantSkillRate3":13,"EnchantSkillRate4":14,"CreatedAt":"c"})";
    // Armour rows differ from weapon rows in this one field name. The 8 is the length of
    // "WeaponId", which occurs once in the text.
    std::string armour = weapon;
    armour.replace(armour.find("WeaponId"), 8, "ArmorId");
    const std::string run =
        R"({"Id":1,"UnitId":2,"WeaponDropCount":3,"ArmorDropCount1":4,"ArmorDropCount2":5,"ArmorDropCount3":6,)"
        R"("ArmorDropCount4":7,"ArmorDropCount5":8,"ArmorDropCount6":9,"ArmorDropCount7":10,"ArmorDropCount8":11,)"
        R"("ActiveSkillId1":12,"ActiveSkillId2":13,"ActiveSkillId3":14,"ActiveSkillId4":15,"ActiveSkillId5":16})";
    const std::string myset =
        R"({"Id":1,"MysetId":2,"IsMain":true,"UnitId":3,"WeaponDropCount":4,"ArmorDropCount1":5,"ArmorDropCount2":6,)"
        R"("ArmorDropCount3":7,"ArmorDropCount4":8,"ArmorDropCount5":9,"ArmorDropCount6":10,"ArmorDropCount7":11,)"
        R"("ArmorDropCount8":12,"ActiveSkillId1":13,"ActiveSkillId2":14,"ActiveSkillId3":15,"ActiveSkillId4":16,"ActiveSkillId5":17})";
    // One text serves the three mission tables. The raw string holds a backslash and an n, which
    // is a JSON escape: the import turns it into a line break and the writer must escape it again.
    const std::string mission =
        R"({"Id":1,"UserId":2,"MissionId":3,"Progress":4,"Goal":5,"IsReceived":1,"MissionName":"n","MissionText":"t\n2",)"
        R"("MissionType":6,"RewardId":7,"RewardKind":6,"RewardAmount":8,"RewardEquipment":{"Kind":6,"EquipmentId":9,)"
        R"("Rarity":10,"Attribute":2,"EnchantSkillId1":11,"EnchantSkillId2":12,"EnchantSkillId3":13,"EnchantSkillId4":14,)"
        R"("EnchantSkillRate1":15,"EnchantSkillRate2":16,"EnchantSkillRate3":17,"EnchantSkillRate4":18,"CreatedAt":"a","UpdatedAt":"b"}})";
    // The Japanese comment must come back as the same UTF-8 bytes; a writer using numeric escapes
    // would change the text.
    const std::string present =
        R"({"Id":1,"UserId":2,"Comment":"ありがとう","Kind":4,"PresentObjectId":3,"Amount":4,"EquipmentId":5,"Rarity":6,)"
        R"("Attribute":3,"IsReceived":true,"ReceivedAt":"r","CreatedAt":"c","UpdatedAt":"u"})";
    // Beyond added brackets, input and expectation differ in one number format: 4e20 comes back as
    // 4e+20, while whole numbers stay without a decimal point.
    const std::pair<std::string, std::string> cases[] = {
        {RoundTrip(*this, *u.UserWeapons, "[" + weapon + "]"), "[" + weapon + "]"},
        {RoundTrip(*this, *u.UserArmors, "[" + armour + "]"), "[" + armour + "]"},
        {RoundTrip(*this, *u.UserBadge, R"({"IsShowNoticeBadge":true,"IsShowMissionBadge":false})"),
         R"([{"IsShowNoticeBadge":true,"IsShowMissionBadge":false}])"},
        {RoundTrip(*this, *u.UserChallengeDungeons, R"({"Id":1,"DungeonId":2,"Floor":3,"MysetId":4,"IsChallenge":1})"),
         R"([{"Id":1,"DungeonId":2,"Floor":3,"MysetId":4,"IsChallenge":1}])"},
        {RoundTrip(*this, *u.UserDungeons, R"([{"Id":1,"DungeonId":2,"UnitId":3,"LastFloor":4,"MaxFloor":5}])"),
         R"([{"Id":1,"DungeonId":2,"UnitId":3,"LastFloor":4,"MaxFloor":5}])"},
        {RoundTrip(*this, *u.UserDungeonEquipments, run), "[" + run + "]"},
        {RoundTrip(*this, *u.UserEquipmentDropCounts, R"({"Id":1,"Weapon":2,"Armor":3})"),
         R"([{"Id":1,"Weapon":2,"Armor":3}])"},
        {RoundTrip(*this, *u.UserGachaTicketses, R"([{"Id":1,"TicketId":2,"Amount":3}])"),
         R"([{"Id":1,"TicketId":2,"Amount":3}])"},
        {RoundTrip(*this, *u.UserItems, R"([{"Id":1,"ItemId":2,"Amount":3}])"), R"([{"Id":1,"ItemId":2,"Amount":3}])"},
        {RoundTrip(*this, *u.UserItemEffects,
                   R"([{"Id":1,"ItemId":10,"Amount":3,"BuffStart":"2024-01-01 00:00:00","BuffEnd":"x"}])"),
         R"([{"Id":1,"ItemId":10,"Amount":3,"BuffStart":"2024-01-01 00:00:00","BuffEnd":"x"}])"},
        {RoundTrip(*this, *u.UserMissions, "[" + mission + "]"), "[" + mission + "]"},
        {RoundTrip(*this, *u.UserMissionDailies, "[" + mission + "]"), "[" + mission + "]"},
        {RoundTrip(*this, *u.UserMissionSpecials, "[" + mission + "]"), "[" + mission + "]"},
        {RoundTrip(*this, *u.UserMysets, "[" + myset + "]"), "[" + myset + "]"},
        {RoundTrip(*this, *u.UserNotice, R"({"LatestNoticeId":12})"), R"([{"LatestNoticeId":12}])"},
        {RoundTrip(*this, *u.UserPresents, "[" + present + "]"), "[" + present + "]"},
        {RoundTrip(*this, *u.UserProfile, R"({"Id":1,"UserId":2,"Name":"勇者"})"),
         R"([{"Id":1,"UserId":2,"Name":"勇者"}])"},
        {RoundTrip(*this, *u.UserStorageLimits, R"({"Bag":100,"Home":300})"), R"([{"Bag":100,"Home":300}])"},
        {RoundTrip(
             *this, *u.UserUnits,
             R"([{"Id":1,"UnitId":2,"Level":3,"Exp":4.5,"UsingSkillPoint":5,"ActiveSkills":[{"SkillId":6,"Level":7}],"SkillTrees":[{"SkillTreeId":8,"No":9}]}])"),
         R"([{"Id":1,"UnitId":2,"Level":3,"Exp":4.5,"UsingSkillPoint":5,"ActiveSkills":[{"SkillId":6,"Level":7}],"SkillTrees":[{"SkillTreeId":8,"No":9}]}])"},
        {RoundTrip(*this, *u.UserWallets, R"({"Coin":1.5,"FreeDiamond":2,"PaidDiamond":3,"GoldTicket":4e20})"),
         R"([{"Coin":1.5,"FreeDiamond":2,"PaidDiamond":3,"GoldTicket":4e+20}])"},
    };
    for (const auto& [out, expected] : cases) {
        EXPECT_EQ(out, expected);
    }
    // The list above has 20 entries, one per registered table, so a newly registered table changes
    // this count and points to a missing entry.
    EXPECT_EQ(u.List.size(), 20u);
}

// Position counts as well as name: a table that moves fails at its index. Odd plurals such as
// "UserMissionses" are the strings the tables report and must match letter for letter.
TEST_F(SmallTables, TheRegistryHoldsTheTablesInTheirOrderUnderTheirNames) {
    const char* names[] = {"UserArmors",
                           "UserBadges",
                           "UserChallengeDungeons",
                           "UserDungeons",
                           "UserDungeonEquipments",
                           "UserEquipmentDropCounts",
                           "UserGachaTicketses",
                           "UserItems",
                           "UserItemEffects",
                           "UserMissionses",
                           "UserMissionDailieses",
                           "UserMissionSpecialses",
                           "UserMysets",
                           "UserNotices",
                           "UserPresents",
                           "UserProfiles",
                           "UserStorageLimits",
                           "UserUnits",
                           "UserWallets",
                           "UserWeapons"};
    ASSERT_EQ(User().List.size(), std::size(names));
    for (size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(User().List[i]->GetTableName(), names[i]);
    }
    // Look-up by type must lead to the same table as the named member, or rows imported through
    // one would be missed by readers of the other.
    EXPECT_EQ(User().GetTable<UserWallet>(), User().UserWallets);
    EXPECT_EQ(User().GetTable<UserMissionDailies>(), User().UserMissionDailies);
    EXPECT_EQ(User().GetTable<UserProfile>(), User().UserProfile);
}

TEST_F(SmallTables, WalletAmountsAndTheCoinLimit) {
    UserWallet& wallet = *User().UserWallets;
    // No row exists yet: the empty table reads as 0, and the first write has to create the row
    // instead of being lost.
    EXPECT_DOUBLE_EQ(wallet.Diamond(), 0);
    wallet.SetResourceAmount(ResourceType::Coin, 500);
    EXPECT_DOUBLE_EQ(wallet.GetResourceAmount(ResourceType::Coin), 500) << "no limit row: no cap, and the row is made";
    ASSERT_TRUE(
        wallet.ImportJson(boost::json::parse(R"({"Coin":10,"FreeDiamond":30,"PaidDiamond":120,"GoldTicket":2})")));
    EXPECT_DOUBLE_EQ(wallet.Diamond(), 150);
    EXPECT_DOUBLE_EQ(ItemUtility::GetHaveAmount(Kind::Diamonds, 0, StorageType::Bag), 150);
    Limits(R"([{"Name":"COIN","LimitValue":300},{"Name":"DIAMOND","LimitValue":1000}])");
    wallet.SetResourceAmount(ResourceType::Coin, 500);
    EXPECT_DOUBLE_EQ(wallet.GetResourceAmount(ResourceType::Coin), 300);
    wallet.SetResourceAmount(ResourceType::PaidDiamond, 5000);
    EXPECT_DOUBLE_EQ(wallet.GetResourceAmount(ResourceType::PaidDiamond), 5000) << "only coins are capped";
    // The value 4 matches no amount the wallet keeps, so the write is dropped and the read gives
    // 0.
    wallet.SetResourceAmount(static_cast<ResourceType>(4), 9);
    EXPECT_DOUBLE_EQ(wallet.GetResourceAmount(static_cast<ResourceType>(4)), 0);
    // Free and paid diamonds together are 30 + 5000 = 5030, so the result is -4030. It is not
    // clamped: a caller has to expect a negative number once the holding exceeds the limit.
    EXPECT_DOUBLE_EQ(ItemUtility::GetAmountAcceptable(Kind::Diamonds, 0, StorageType::Bag), 1000 - 5030);
    EXPECT_DOUBLE_EQ(ItemUtility::GetAmountAcceptable(Kind::GoldTicket, 0, StorageType::Bag), 0) << "no limit row";
}

TEST_F(SmallTables, AmountsByKind) {
    ASSERT_TRUE(Import<UserItem>(R"([{"Id":1,"ItemId":3,"Amount":7}])"));
    ASSERT_TRUE(Import<UserGachaTickets>(R"([{"Id":1,"TicketId":5,"Amount":2}])"));
    ASSERT_TRUE(Import<UserStorageLimit>(R"({"Bag":100,"Home":300})"));
    Limits(R"([{"Name":"ITEM","LimitValue":99},{"Name":"GACHA_TICKET","LimitValue":10}])");
    // Weapons and armour share one capacity: 40 + 20 = 60 pieces in a bag of 100 leave room for
    // 40, whichever equipment kind asks.
    HoldPieces(40, 20, StorageType::Bag);

    struct Case {
        int32_t kind;
        int32_t id;
        int32_t storage;
        double have;
        double acceptable;
    };
    // Acceptable is the limit less what is held: item 3 gives 99 - 7 = 92, the unowned item 8 the
    // full 99. For kinds 6 and 7 the id plays no part but the storage does: storage 2 is empty and
    // offers 300, storage 3 offers 0. Kinds 5 and 9 answer -1 for both values where kinds 0 and 10
    // answer 0, so callers must not treat -1 as an amount.
    const Case cases[] = {
        {4, 3, 0, 7, 92},  {4, 8, 0, 0, 99},   {8, 5, 0, 2, 8},   {8, 6, 0, 0, 10},
        {6, 0, 1, 60, 40}, {7, 99, 1, 60, 40}, {6, 0, 2, 0, 300}, {6, 0, 3, 0, 0},
        {5, 1, 0, -1, -1}, {9, 1, 0, -1, -1},  {0, 1, 0, 0, 0},   {10, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " storage " + std::to_string(c.storage));
        const auto storage = static_cast<StorageType>(c.storage);
        EXPECT_DOUBLE_EQ(ItemUtility::GetHaveAmount(c.kind, c.id, storage), c.have);
        EXPECT_DOUBLE_EQ(ItemUtility::GetAmountAcceptable(c.kind, c.id, storage), c.acceptable);
    }
}

TEST_F(SmallTables, NamesDescriptionsAndIconsByKind) {
    // Coin texts come from the string table under fixed keys, item and weapon texts from their own
    // master rows.
    AddMaster<GameString>(R"([{"Key":"COIN_NAME","Value":"コイン"},{"Key":"COIN_DESCRIPTION","Value":"a<br>b"}])");
    AddMaster<Item>(R"([{"ItemId":10,"Name":"Rage","Description":"x<br>y"}])");
    AddMaster<Weapon>(R"([{"WeaponId":1001,"Name":"Blade","Description":"d","ResourceName":"1001"}])");
    EXPECT_EQ(ItemUtility::GetName(Kind::Coin, 0), "コイン");
    // The master texts mark a line break with a br tag; the helper turns it into a real one for
    // both sources.
    EXPECT_EQ(ItemUtility::GetDescription(Kind::Coin, 0), "a\nb");
    EXPECT_EQ(ItemUtility::GetName(4, 10), "Rage");
    EXPECT_EQ(ItemUtility::GetDescription(Kind::Item, 10), "x\ny");
    EXPECT_EQ(ItemUtility::GetName(Kind::Item, 11), "") << "no master row";
    EXPECT_EQ(ItemUtility::GetName(Kind::Weapon, 1001), "Blade");
    EXPECT_EQ(ItemUtility::GetName(42, 1), "");
    EXPECT_EQ(ItemUtility::GetIconName(Kind::Item, 10), "icon_item_10");
    EXPECT_EQ(ItemUtility::GetIconName(Kind::Weapon, 1001), "icon_weapon_1001");
    // Ticket and mission-unlock icons have one fixed name, so id 1 works here although no master
    // row was added for it.
    EXPECT_EQ(ItemUtility::GetIconName(Kind::GachaTicket, 1), "icon_gachaticket");
    EXPECT_EQ(ItemUtility::GetIconName(Kind::MissionUnlock, 1), "icon_mission_unlock");
    EXPECT_EQ(ItemUtility::GetIconName(static_cast<Kind>(0), 1), "");
}

TEST_F(SmallTables, DropCountersGiveTheNextSerialPerFamily) {
    ASSERT_TRUE(Import<UserEquipmentDropCount>(R"({"Id":1,"Weapon":41,"Armor":7})"));
    auto counters = User().UserEquipmentDropCounts->GetData();
    // The getter changes the row: it raises the stored counter and returns the new value, 41 to
    // 42. Calling it just to look would skip a serial. The armour counter keeps its 7 until its
    // own getter is called.
    EXPECT_EQ(counters->GetWeaponDropCount(), 42);
    EXPECT_EQ(counters->Weapon, 42);
    EXPECT_EQ(counters->Armor, 7);
    EXPECT_EQ(counters->GetArmorDropCount(), 8);
    // One more step from here would overflow a signed integer, which is undefined behaviour in
    // C++. The counter stays at its maximum and logs a message, so from then on the serial
    // repeats.
    counters->Weapon = std::numeric_limits<int32_t>::max();
    LogCapture log;
    EXPECT_EQ(counters->GetWeaponDropCount(), std::numeric_limits<int32_t>::max())
        << "never wraps to a negative serial";
    EXPECT_TRUE(log.Contains("used up"));
}

TEST_F(SmallTables, TodaysNoticeListOpensOncePerLoginUnlessANewerNoticeArrives) {
    UserNotice::ResetShowTodayNoticeFlg(); // the login
    ASSERT_TRUE(Import<UserNotice>(R"({"LatestNoticeId":5})"));
    // This row is held across the later imports, and the checks after them need it to reflect the
    // newest LatestNoticeId.
    auto notice = User().UserNotice->GetData(0);
    EXPECT_TRUE(notice->CanShowTodayNotice());
    // Opening stores the current latest id, 5, on the device. Later notices are measured against
    // it: 6 reopens the list, 5 again leaves it closed.
    notice->InitShowTodayNoticeFlg(); // the list opens
    EXPECT_EQ(notice->GetDeviceLatestnoticeId(), 5);
    notice->UpdateTodayNoticeFlag(false); // and closes with the toggle off
    EXPECT_FALSE(notice->CanShowTodayNotice()) << "closed since the login";
    EXPECT_FALSE(notice->IsTakenUpdate());
    ASSERT_TRUE(Import<UserNotice>(R"({"LatestNoticeId":6})"));
    EXPECT_TRUE(notice->CanShowTodayNotice()) << "a newer notice";
    ASSERT_TRUE(Import<UserNotice>(R"({"LatestNoticeId":5})"));
    notice->UpdateTodayNoticeFlag(true);
    // The default of -1 tells a value that was not stored from a stored 0, so this shows that the
    // toggle reached the preferences.
    EXPECT_EQ(Qv::EncryptedPreferences::GetInt("DONT_SHOW_TODAY_NOTICE", -1), 1);
    EXPECT_FALSE(notice->CanShowTodayNotice());
    // A new login wins over the toggle: the list may open again although the flag was just set to
    // 1.
    UserNotice::ResetShowTodayNoticeFlg(); // the next login
    EXPECT_TRUE(notice->CanShowTodayNotice());
}

TEST_F(SmallTables, ItemBoostRatesByPeriod) {
    // Created before the first rate is asked for, because the period check needs a current time;
    // the manual clock keeps that time fixed.
    engine::Engine engine(std::make_shared<engine::ManualClock>()); // now: 2026-01-01
    UserItemEffect& effects = *User().UserItemEffects;
    EXPECT_FLOAT_EQ(effects.GetRate(10, 1.0f), 1.0f) << "no row: the default";
    ASSERT_TRUE(Import<UserItemEffect>(
        R"([{"Id":1,"ItemId":10,"Amount":1,"BuffStart":"2000-01-01 00:00:00","BuffEnd":"9000-01-01 00:00:00"},
            {"Id":2,"ItemId":11,"Amount":1,"BuffStart":"2000-01-01 00:00:00","BuffEnd":"2000-01-02 00:00:00"},
            {"Id":3,"ItemId":12,"Amount":1,"BuffStart":"later","BuffEnd":"never"}])"));
    EXPECT_FLOAT_EQ(effects.GetRate(10, 1.0f), 1.5f);
    // The period ended in 2000. The passed 2.0 is meant for a missing row, whereas an expired row
    // means a plain 1.0; passing something other than 1.0 keeps the two cases apart.
    EXPECT_FLOAT_EQ(effects.GetRate(11, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(effects.GetRate(12, 2.0f), 1.0f) << "unreadable times bound no period";
}

TEST_F(SmallTables, SmallRowOperations) {
    ASSERT_TRUE(Import<UserChallengeDungeon>(R"({"Id":1,"DungeonId":2,"Floor":3,"MysetId":4,"IsChallenge":1})"));
    EXPECT_TRUE(User().UserChallengeDungeons->GetData()->IsChallenging());
    // A value of 1 means challenging and 2 does not, so a plain nonzero test would be wrong for
    // this field.
    ASSERT_TRUE(Import<UserChallengeDungeon>(R"({"Id":1,"DungeonId":2,"Floor":3,"MysetId":4,"IsChallenge":2})"));
    EXPECT_FALSE(User().UserChallengeDungeons->GetData()->IsChallenging());

    ASSERT_TRUE(Import<UserDungeon>(R"([{"Id":1,"DungeonId":2,"UnitId":1,"LastFloor":4,"MaxFloor":9},
                                        {"Id":2,"DungeonId":2,"UnitId":3,"LastFloor":1,"MaxFloor":2}])"));
    // The key is the dungeon id followed by the unit id. Both rows share dungeon 2, so the unit
    // picks the row, and {1, 2} finds nothing.
    ASSERT_TRUE(User().UserDungeons->GetData({2, 3}));
    EXPECT_EQ(User().UserDungeons->GetData({2, 1})->MaxFloor, 9);
    EXPECT_FALSE(User().UserDungeons->GetData({1, 2}));

    // Each pair holds list visibility first and the detail menu second. The two are independent:
    // item 3 has both, 1 and 5 just the first, 10 and 11 just the second, 6 and 0 neither.
    const std::pair<int32_t, std::pair<bool, bool>> items[] = {
        {1, {true, false}},  {3, {true, true}},   {5, {true, false}}, {6, {false, false}},
        {10, {false, true}}, {11, {false, true}}, {0, {false, false}}};
    for (const auto& [id, expected] : items) {
        EXPECT_EQ(ConsumableItemUtility::IsShowItemList(id), expected.first) << id;
        EXPECT_EQ(ConsumableItemUtility::IsCanItemDetailMenu(id), expected.second) << id;
    }
}
