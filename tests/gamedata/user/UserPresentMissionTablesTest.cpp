/*
 * Checks present rows and mission rows: deadline text, names and amounts by kind, whether
 * something can be received, and mission rewards. Rows are written as JSON, imported into the
 * fixture's user tables and read back as shared objects. The deadline depends on a server clock
 * installed globally through App::Binder, while CanReceive for presents depends on master limits,
 * storage and wallet amounts, so a test sets these up before it asks.
 */
#include <gtest/gtest.h>

#include "UserTableTestSupport.h"
#include "app/context/Binder.h"
#include "foundation/state_and_time/TimeUtil.h"
#include "gamedata/master/equipment/Armor.h"
#include "gamedata/master/equipment/Item.h"
#include "gamedata/master/LimitSetting.h"
#include "gamedata/master/units/UnitEquipmentGroup.h"
#include "gamedata/master/equipment/Weapon.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/UserMissions.h"
#include "gamedata/user/UserPresent.h"
#include "gamedata/user/equipment/UserStorageLimit.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"

using namespace GameLogic;

namespace {

// Times are 64-bit tick counts, so ages can be added straight to MAY_FIRST.
constexpr int64_t HOUR = 3600 * TimeUtil::TICKS_PER_SECOND;
constexpr int64_t DAY = 24 * HOUR;
// 2024-05-01 00:00:00.
constexpr int64_t MAY_FIRST = 638501184000000000;

// A clock that stands still at a given tick count. Only ServerDateTime returns it; the other
// clocks answer 0 or nothing, so a deadline computed from one of them would give a different text.
class FixedServerTime final : public App::IServerTime {
public:
    explicit FixedServerTime(int64_t now) : m_now(now) {}
    void SyncTime(int64_t) override {}
    std::optional<int64_t> ServerTimeNowOrNull() const override { return std::nullopt; }
    int64_t ClientTime() const override { return 0; }
    int64_t GameTime() const override { return 0; }
    int64_t ServerDateTime() const override { return m_now; }

private:
    int64_t m_now;
};

// Kinds 6 and 7 are equipment and get EquipmentId 1001; other kinds get 0 and are identified by
// PresentObjectId. CreatedAt is the start of the holding period.
std::string Present(int id, int kind, int objectId, int amount, const std::string& createdAt = "2024-05-01 00:00:00") {
    return R"({"Id":)" + std::to_string(id) + R"(,"UserId":1,"Comment":"c","Kind":)" + std::to_string(kind) +
           R"(,"PresentObjectId":)" + std::to_string(objectId) + R"(,"Amount":)" + std::to_string(amount) +
           R"(,"EquipmentId":)" + std::to_string(kind == 6 || kind == 7 ? 1001 : 0) +
           R"(,"Rarity":3,"Attribute":1,"IsReceived":false,"ReceivedAt":"2024-05-02 10:00:00","CreatedAt":")" +
           createdAt + R"(","UpdatedAt":""})";
}

class Presents : public user_test::UserTables {
protected:
    // The clock is global, so it is removed here to keep it from reaching the next test.
    ~Presents() override { App::Binder::SetServerTime(nullptr); }

    std::shared_ptr<UserPresent::Data> Row(const std::string& json) {
        // ASSERT macros work only in functions that return void, hence EXPECT in this helper.
        EXPECT_TRUE(Import<UserPresent>("[" + json + "]"));
        return User().UserPresents->GetList().back();
    }
};

} // namespace

TEST_F(Presents, TheDeadlineCountsWholeDaysThenHoursOnTheServerClock) {
    const auto present = Row(Present(1, 1, 0, 100));
    // The period is 90 days from CreatedAt. An age of 89 days 5 hours leaves 19 hours, shown in
    // hours as less than a day is left. One minute past 10 days drops 80 to 79, since part days
    // are cut off. Past the end the hours turn negative and are cut toward zero, so 3 hours and
    // one tick give -3.
    const std::pair<int64_t, const char*> cases[] = {
        {89 * DAY + 5 * HOUR, "受け取り期間: 残り19時間"},
        {10 * DAY, "受け取り期間: 残り80日"},
        {10 * DAY + 60 * TimeUtil::TICKS_PER_SECOND, "受け取り期間: 残り79日"},
        {87 * DAY + HOUR, "受け取り期間: 残り2日"}, // 2 days 23 hours
        {90 * DAY, "受け取り期間: 残り0時間"},
        {90 * DAY + 3 * HOUR + 1, "受け取り期間: 残り-3時間"},
    };
    for (const auto& [age, text] : cases) {
        App::Binder::SetServerTime(std::make_shared<FixedServerTime>(MAY_FIRST + age));
        EXPECT_EQ(present->GetDeadlineMessage(), text) << age;
    }
    // Text that is not a date reads as tick 0, which puts the deadline far in the past and leads
    // to the hours form.
    present->CreatedAt = "?";
    EXPECT_EQ(present->GetCreatedAt(), 0);
    EXPECT_NE(present->GetDeadlineMessage().find("時間"), std::string::npos) << "expired long ago, never an error";
}

TEST_F(Presents, TextsAndTabsByKind) {
    AddMaster<Item>(R"([{"ItemId":3,"Name":"Ticket"}])");
    AddMaster<Weapon>(R"([{"WeaponId":1001,"Name":"Blade","Attack":12,"ResourceName":"1001"}])");
    const auto item = Row(Present(1, 4, 3, 3));
    const auto weapon = Row(Present(2, 6, 0, 1));
    const auto unit = Row(Present(3, 5, 2, 1));
    const auto coin = Row(Present(4, 1, 0, 50));
    EXPECT_EQ(item->GetAmountStr(), " x3");
    EXPECT_EQ(weapon->GetAmountStr(), "");
    EXPECT_EQ(unit->GetAmountStr(), "");
    EXPECT_EQ(coin->GetAmountStr(), " x50");
    EXPECT_EQ(item->GetName(), "Ticket");
    // PresentObjectId is 0 for this row, so the name and the master id must come from EquipmentId.
    EXPECT_EQ(weapon->GetName(), "Blade");
    EXPECT_EQ(weapon->GetMasterDataId(), 1001);
    EXPECT_EQ(item->GetReceivedAtMessage(), "受け取り日: 2024-05-02 10:00:00");
    EXPECT_EQ(item->GetReceivedAt(), MAY_FIRST + DAY + 10 * HOUR);
    EXPECT_TRUE(item->IsConsumable());
    EXPECT_TRUE(weapon->IsEquipment());
    EXPECT_TRUE(unit->IsOther());
    EXPECT_TRUE(coin->IsOther());

    // The piece is built from the present's fields on the first call and then kept, so those
    // fields have to be final by then.
    const auto& piece = weapon->GetPresentEquipment();
    EXPECT_EQ(piece.GetKind(), KindInformation::Kind::Weapon);
    EXPECT_EQ(piece.GetRarity(), 3);
    EXPECT_DOUBLE_EQ(piece.GetValue(), 12) << "the base value, before the level curve";
    EXPECT_TRUE(piece.GetEnchantSkillIdList().empty());
    weapon->Rarity = 5;
    EXPECT_EQ(weapon->GetPresentEquipment().GetRarity(), 3) << "taken once, not refreshed";
}

TEST_F(Presents, ReceivableWithinTheHoldingLimitsAndTheBag) {
    AddMaster<LimitSetting>(R"([{"Name":"COIN","LimitValue":500},{"Name":"ITEM","LimitValue":10}])");
    ASSERT_TRUE(Import<UserStorageLimit>(R"({"Bag":100,"Home":50})"));
    // Import replaces the held list, so going from 100 weapons to 99 frees one place in the bag.
    // Distinct serials keep the rows from being merged into one.
    auto holdWeapons = [&](int count) {
        UserWeapon::RowList rows;
        for (int i = 0; i < count; ++i) {
            rows.push_back(std::make_shared<UserWeapon::Data>());
            rows.back()->DropCount = i + 1;
            rows.back()->StorageType = StorageType::Bag;
        }
        User().UserWeapons->Import(rows);
    };
    const auto weapon = Row(Present(1, 6, 0, 1));
    holdWeapons(100);
    EXPECT_FALSE(weapon->CanReceive()) << "a full bag";
    holdWeapons(99);
    EXPECT_TRUE(weapon->CanReceive());

    const auto coins = Row(Present(2, 1, 0, 100));
    // The limit of 500 may be reached but not passed: 450 + 100 is refused, 400 + 100 is accepted.
    User().UserWallets->SetResourceAmount(ResourceType::Coin, 450);
    EXPECT_FALSE(coins->CanReceive());
    User().UserWallets->SetResourceAmount(ResourceType::Coin, 400);
    EXPECT_TRUE(coins->CanReceive());

    EXPECT_TRUE(Row(Present(3, 5, 1, 1))->CanReceive()) << "units always";
    EXPECT_FALSE(Row(Present(4, 9, 1, 1))->CanReceive()) << "a mission unlock answers -1 to the check";
    // No item 7 is held, so 10 just meets the ITEM limit and 11 exceeds it.
    EXPECT_TRUE(Row(Present(5, 4, 7, 10))->CanReceive());
    EXPECT_FALSE(Row(Present(6, 4, 7, 11))->CanReceive());
}

TEST_F(Presents, MissionProgressAndRewards) {
    // Imports a single mission and returns its row. The reward kind is written both on the mission
    // and in the nested equipment, so the two agree.
    auto mission = [&](int id, int progress, int goal, int received, int kind, int rewardId, int equipmentId) {
        const std::string json =
            R"([{"Id":)" + std::to_string(id) + R"(,"UserId":1,"MissionId":5,"Progress":)" + std::to_string(progress) +
            R"(,"Goal":)" + std::to_string(goal) + R"(,"IsReceived":)" + std::to_string(received) +
            R"(,"MissionName":"Hunt","MissionText":"t","MissionType":1,)"
            R"("RewardId":)" +
            std::to_string(rewardId) + R"(,"RewardKind":)" + std::to_string(kind) +
            R"(,"RewardAmount":1,"RewardEquipment":{"Kind":)" + std::to_string(kind) + R"(,"EquipmentId":)" +
            std::to_string(equipmentId) +
            R"(,"Rarity":2,"Attribute":0,"EnchantSkillId1":0,"EnchantSkillId2":33,"EnchantSkillId3":0,)"
            R"("EnchantSkillId4":0,"EnchantSkillRate1":0,"EnchantSkillRate2":5,"EnchantSkillRate3":0,)"
            R"("EnchantSkillRate4":0,"CreatedAt":"","UpdatedAt":""}}])";
        EXPECT_TRUE(Import<UserMissions>(json));
        return User().UserMissions->GetData(id);
    };
    struct Case {
        int progress, goal, received;
        bool success, receivable;
    };
    // Success needs progress equal to the goal: 5 of 5 counts, 6 of 5 does not. Receiving also
    // needs the received flag to be 0.
    const Case cases[] = {
        {5, 5, 0, true, true}, {6, 5, 0, false, false}, {5, 5, 1, true, false}, {4, 5, 0, false, false}};
    for (const Case& c : cases) {
        const auto row = mission(1, c.progress, c.goal, c.received, 1, 0, 0);
        EXPECT_EQ(row->IsSuccess(), c.success) << c.progress << "/" << c.goal;
        EXPECT_EQ(row->CanReceive(), c.receivable) << c.progress << "/" << c.goal << " received " << c.received;
        EXPECT_EQ(row->GetReceivedFlg(), c.received == 1);
    }
    EXPECT_FLOAT_EQ(mission(1, 1, 4, 0, 1, 0, 0)->GetProgressRate(), 0.25f);
    EXPECT_FLOAT_EQ(mission(1, 0, 0, 0, 1, 0, 0)->GetProgressRate(), 1.0f) << "a goal of 0 is reached";

    AddMaster<Armor>(R"([{"ArmorId":2701,"ArmorType":7,"Name":"Ring","Defense":60}])");
    // RewardId and the nested EquipmentId differ on purpose of the check: kind 7 must use 2701,
    // while kind 4 further down must use 123 from the same pair.
    const auto armour = mission(2, 0, 1, 0, 7, 123, 2701);
    EXPECT_EQ(armour->GetRewardId(), 2701) << "the piece's id, not RewardId";
    EXPECT_EQ(armour->GetRewardName(), "Ring");
    EXPECT_TRUE(armour->IsEquipment());
    const auto& piece = armour->RewardEquipment;
    // Empty positions stay in both lists as 0, so skill 33 and its rate 5 share index 1.
    EXPECT_EQ(piece.GetEnchantSkillIdList(), (std::vector<int32_t>{0, 33, 0, 0}));
    EXPECT_EQ(piece.GetEnchantSkillRateList(), (std::vector<int32_t>{0, 5, 0, 0}));
    EXPECT_TRUE(piece.IsFinger());
    EXPECT_EQ(piece.GetEquipmentCategory(), EquipmentCategory::Finger);
    EXPECT_EQ(mission(3, 0, 1, 0, 4, 123, 2701)->GetRewardId(), 123);
}
