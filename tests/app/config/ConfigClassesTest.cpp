/*
 * Pins the configuration's constants, formulas and fallbacks to hand-worked results: request URLs,
 * loot tables, box counts, level-up and sale values, layer masks, texts, build information and UI
 * ratios. The cost tests build their input with Row and expect a missing row to give a fallback
 * value, not a failure. Some cases change process-wide state, namely the App::Binder slots and the
 * App::Layers values, and put it back before they end, so the tests do not depend on their order.
 * Where a failure should be reported, a LogCapture is created before the call that logs.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/config/AppText.h"
#include "app/config/BuildResources.h"
#include "app/config/ConfigApi.h"
#include "app/config/ConfigApp.h"
#include "app/config/ConfigCamera.h"
#include "app/config/ConfigDungeonBoosts.h"
#include "app/config/ConfigDungeons.h"
#include "app/config/ConfigLevelUpValue.h"
#include "app/config/ConfigObjectPools.h"
#include "app/config/ConfigSellEquipmentValue.h"
#include "app/config/ConfigUi.h"
#include "app/config/Layers.h"
#include "app/config/Tags.h"
#include "app/context/Binder.h"
#include "support/LogCapture.h"

namespace GameLogic {
// The owning layers define these in full; the values here are theirs.
enum class DungeonBoostType : int32_t { None = 0, EmptyBox = 1, BuffBox = 2, ExplosiveBox = 3, ResourceBox = 4 };
enum class DungeonDecoCategoryType : int32_t {
    None = 0,
    FloorDeco1B = 11,
    FloorDeco2B = 12,
    Pillar1B = 20,
    Obstacle1B = 22
};
} // namespace GameLogic

namespace {

using App::ConfigLevelUpValue;
using platform::Decimal;

// A loot table with the operations the configuration uses.
struct FakeLootTable {
    // Kept in insertion order with duplicates, so comparing it with an expected list checks order
    // and weights together.
    std::vector<std::pair<std::string, int>> Items;
    void addItem(const std::string& id, int weight) { Items.emplace_back(id, weight); }
};

// SelectedServer hands out a reference to the member, so the entry is valid only while this object
// is alive; in the test the binder's shared pointer keeps it so.
struct FixedServer : App::IServerSelection {
    App::ServerEntry entry{"dev", "https://dev.example", "開発", "1234567"};
    const App::ServerEntry& SelectedServer() const override { return entry; }
};

// The coefficient comes in as text so that 1.1 is exact, which a double could not hold. The parse
// result is dereferenced unchecked, so c must be a valid decimal. The return type is optional
// because the cost functions take one, with nullopt meaning that there is no row.
std::optional<ConfigLevelUpValue::ReinforcementCost> Row(int basic, const char* c) {
    return ConfigLevelUpValue::ReinforcementCost{basic, *Decimal::Parse(c)};
}

} // namespace

// The one-argument CreateUrl uses the production entry while no server is selected and the
// selected entry afterwards, so the production check has to come before SetServerSelection. The
// slot is cleared at the end because later callers in this process would otherwise get the dev
// URL.
TEST(ConfigApi, UrlsAndSettings) {
    App::ServerEntry b{"x", "https://game.example/api", "", ""};
    EXPECT_EQ(App::ConfigApi::CreateUrl(b, "Dungeon/Sync"), "https://game.example/api/v1/Dungeon/Sync");
    const auto& prod = App::ConfigApi::PRODUCT_SERVER_ENTRY();
    EXPECT_EQ(prod.Id, "production");
    EXPECT_EQ(prod.Description, "本番");
    EXPECT_EQ(prod.DebugKey.size(), 7u);
    EXPECT_EQ(App::ConfigApi::CreateUrl("User"), prod.Url + "/v1/User");
    App::Binder::SetServerSelection(std::make_shared<FixedServer>());
    EXPECT_EQ(App::ConfigApi::CreateUrl("User"), "https://dev.example/v1/User");
    App::Binder::SetServerSelection(nullptr);
    EXPECT_EQ(App::ConfigApi::CHECK_SALT().size(), 40u);
    EXPECT_EQ(App::ConfigApi::VERSION, "v1");
    EXPECT_EQ(App::ConfigApi::RETRY_MAX_COUNT, 5);
}

// Two reads must give distinct table objects; if they shared one, an addItem through the first
// would change the weights seen through the second.
TEST(ConfigLootTables, EveryReadBuildsFreshDefaultTables) {
    auto a = App::Binder::ConfigLootTables<FakeLootTable>();
    auto b = App::Binder::ConfigLootTables<FakeLootTable>();
    ASSERT_NE(a.DungeonBoostBoxTable, b.DungeonBoostBoxTable);
    const std::vector<std::pair<std::string, int>> expected{{"EmptyBox", 85}, {"ResourceBox", 10}};
    EXPECT_EQ(a.DungeonBoostBoxTable->Items, expected);
    EXPECT_EQ(b.DungeonBoostBoxTable->Items, expected);
    EXPECT_TRUE(a.DungeonBoostResourceBoxLootTable->Items.empty());
    EXPECT_TRUE(a.DungeonBoostBuffBoxLootTable->Items.empty());
    EXPECT_TRUE(a.DungeonBoostExplosionBoxLootTable->Items.empty());
    auto content1 = App::ConfigApp::LoadDefaultMasterRemoteContent<FakeLootTable>();
    auto content2 = App::ConfigApp::LoadDefaultMasterRemoteContent<FakeLootTable>();
    EXPECT_NE(content1.ConfigGameContent.ConfigMeta, content2.ConfigGameContent.ConfigMeta);
    EXPECT_EQ(content1.ConfigGameContent.ConfigMeta->RETIREMENT_BOOST_TARGET_FLOOR_PREFERRED_STEP, 3);
}

// Floor 0 gets no box, floor 1 gets one, and from floor 20 on every one of the 10 spots is used.
// Fractions are dropped in between: floor 10 with 19 spots gives 9. Floors 5 and 20 still give 1
// with no spots at all, so the count can exceed the number of spots.
TEST(ConfigDungeonBoosts, BoxCountPerFloor) {
    struct Case {
        int floor, spots, expected;
    } cases[] = {{0, 10, 0}, {1, 10, 1}, {20, 10, 10}, {40, 10, 10}, {10, 19, 9}, {11, 20, 10}, {5, 0, 1}, {20, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(App::ConfigDungeonBoosts::GetBoxSpawnCountForFloor(c.floor, c.spots), c.expected)
            << c.floor << " " << c.spots;
    // The floors come from the registered settings object.
    auto meta = std::make_shared<App::ConfigMeta>();
    // Raises the first floor that has boxes to 5, so floor 4, which is above 0 and has 10 spots,
    // now gives none.
    meta->DUNGEON_BOOST_BOX_FIRST_RUN_MIN_SPAWN_COUNT_FLOOR = 5;
    App::Binder::SetConfigMeta(meta);
    EXPECT_EQ(App::ConfigDungeonBoosts::GetBoxSpawnCountForFloor(4, 10), 0);
    EXPECT_EQ(App::ConfigDungeonBoosts::GetBoxSpawnCountForFloor(int{}, 10), 0);
    App::Binder::SetConfigMeta(nullptr);
    // With a floor argument that is a string instead of an int, the result is the third argument.
    EXPECT_EQ(App::ConfigDungeonBoosts::GetBoxSpawnCountForFloor(std::string("player"), 20, 7), 7);

    using T = GameLogic::DungeonBoostType;
    EXPECT_TRUE(App::ConfigDungeonBoosts::IsBox(T::EmptyBox));
    EXPECT_TRUE(App::ConfigDungeonBoosts::IsBox(T::ResourceBox));
    EXPECT_FALSE(App::ConfigDungeonBoosts::IsBox(T::None));
    EXPECT_EQ(App::ConfigDungeonBoosts::EMPTY_BOX_VIEW_POOL[0], T::BuffBox);
    EXPECT_EQ(App::ConfigObjectPools::DUNGEON_BOOSTS.at(T::ExplosiveBox), 8);
    EXPECT_EQ(App::ConfigDungeons::DUNGEON_DECO_CATEGORIES_AS_DUNGEON_BOOST_SPAWNPOINTS[2],
              GameLogic::DungeonDecoCategoryType::Obstacle1B);
}

TEST(ConfigLevelUpValue, EquipmentValueCurve) {
    EXPECT_EQ(ConfigLevelUpValue::GetLevelUpValue(100, 1, 2), 130); // floor(1.3 x 100)
    EXPECT_EQ(ConfigLevelUpValue::GetLevelUpValue(100, 0, 2), 130);
    EXPECT_EQ(ConfigLevelUpValue::GetLevelUpValue(100, 2, 1), 200); // floor(100 x 2.0018)
    double power = 1;
    for (int i = 0; i < 500; ++i) power *= 1.0018;
    EXPECT_EQ(ConfigLevelUpValue::GetLevelUpValue(37, 500, 5), std::floor(4.5 * 37 * (1 - power) / (1 - 1.0018)));
    LogCapture log;
    EXPECT_EQ(ConfigLevelUpValue::GetLevelUpValue(100, 1, 6), 0);
    EXPECT_TRUE(log.Contains("rarity 6"));
}

// Level k costs BasicCoin x (1 + c + ... + c^(k-1)): with 100 and 1.1 that is 100, 210, 331. The
// start level is already paid for, so going from 1 to 3 costs 210 + 331 = 541, and from 3 to 3
// nothing.
TEST(ConfigLevelUpValue, LevelUpCoinsInDecimal) {
    auto row = Row(100, "1.1");
    EXPECT_EQ(ConfigLevelUpValue::GetLevelUpCoin(0, 1, row), 100);
    EXPECT_EQ(ConfigLevelUpValue::GetLevelUpCoin(1, 3, row), 210 + 331);
    EXPECT_EQ(ConfigLevelUpValue::GetLevelUpCoin(3, 3, row), 0);
    // Only the total is rounded down: 662.25 becomes 662.
    EXPECT_EQ(ConfigLevelUpValue::GetLevelUpCoin(0, 3, Row(100, "1.15")), std::floor(100 + 215 + 347.25));
    EXPECT_EQ(ConfigLevelUpValue::GetLevelUpCoin(0, 3, Row(7, "1")), 7 + 14 + 21); // c = 1: BasicCoin x k
    // Without a row the price is the largest double, so no budget can reach it.
    EXPECT_EQ(ConfigLevelUpValue::GetLevelUpCoin(0, 3, std::nullopt), std::numeric_limits<double>::max());
    LogCapture log;
    // Level 40 alone would cost about 1.1 x 10^41, more than the decimal can carry; the overflow
    // ends in the same unreachable price and a single error.
    EXPECT_EQ(ConfigLevelUpValue::GetLevelUpCoin(0, 40, Row(100, "10")), std::numeric_limits<double>::max());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

    auto dic = ConfigLevelUpValue::GetLevelUpCoinCoefficientDic(3, *Decimal::Parse("1.1"));
    ASSERT_TRUE(dic);
    // Exact equality holds only because the powers are decimal; in doubles 1.1 x 1.1 x 1.1 is
    // slightly above 1.331.
    EXPECT_EQ(dic->at(3), *Decimal::Parse("1.331"));
    EXPECT_TRUE(ConfigLevelUpValue::GetLevelUpCoinCoefficientDic(0, Decimal(2))->empty());
}

// Maps each reachable level to its own cost, not to the running total. From level 0, 541 coins pay
// for 100 + 210, and level 3 would need 641; the last argument set to true adds that first
// unaffordable level. From level 1 the same 541 is spent exactly, so a cost equal to the budget
// still counts.
TEST(ConfigLevelUpValue, LevelsForACoinBudget) {
    using Map = std::map<int, double>;
    auto row = Row(100, "1.1");
    EXPECT_EQ(ConfigLevelUpValue::GetMaxLevelUpCoinDic(541, 0, row, false), (Map{{1, 100}, {2, 210}}));
    EXPECT_EQ(ConfigLevelUpValue::GetMaxLevelUpCoinDic(541, 0, row, true), (Map{{1, 100}, {2, 210}, {3, 331}}));
    EXPECT_EQ(ConfigLevelUpValue::GetMaxLevelUpCoinDic(541, 1, row, false), (Map{{2, 210}, {3, 331}}));
    EXPECT_EQ(ConfigLevelUpValue::GetMaxLevelUpCoinDic(50, 0, row, false), Map{});
    // Here each level is rounded up separately, unlike in GetLevelUpCoin, which rounds the total
    // down.
    EXPECT_EQ(ConfigLevelUpValue::GetMaxLevelUpCoinDic(1000, 0, Row(100, "1.15"), true),
              (Map{{1, 100}, {2, 215}, {3, 348}, {4, 500}})); // 347.25 and 499.3375 rounded up
    EXPECT_TRUE(ConfigLevelUpValue::GetMaxLevelUpCoinDic(1e9, 0, std::nullopt, false).empty());
    // With coins for every level up to the cap, the cap is kept.
    auto all = ConfigLevelUpValue::GetMaxLevelUpCoinDic(1e12, 9990, Row(1, "1"), false);
    // Levels 9991 to 9999 make nine entries, and with c = 1 and BasicCoin 1 each level costs its
    // own number.
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all.rbegin()->first, 9999);
    EXPECT_EQ(all.rbegin()->second, 9999);
}

// A base amount per rarity plus a rarity factor times the cost of the current level alone: level 2
// adds 1.5 x 210, not 1.5 x 310. Without a row the base amount remains, and rarity 0 gives 0; each
// of these two calls logs one line.
TEST(ConfigSellEquipmentValue, SaleValues) {
    EXPECT_EQ(App::ConfigSellEquipmentValue::GetSellEquipmentValue(1, 1, Row(123, "1.1")), 100 + 123);
    EXPECT_EQ(App::ConfigSellEquipmentValue::GetSellEquipmentValue(3, 2, Row(100, "1.1")), 3000 + 1.5 * 210);
    EXPECT_EQ(App::ConfigSellEquipmentValue::GetSellEquipmentValue(5, 1, Row(10, "1.1")), 30000 + 2.5 * 10);
    LogCapture log;
    EXPECT_EQ(App::ConfigSellEquipmentValue::GetSellEquipmentValue(3, 2, std::nullopt), 3000);
    EXPECT_EQ(App::ConfigSellEquipmentValue::GetSellEquipmentValue(0, 2, Row(1, "1.1")), 0);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(Layers, MasksFollowTheShiftRule) {
    App::Layers::Initialize();
    EXPECT_EQ(App::Layers::DEFAULT, 0);
    EXPECT_EQ(App::Layers::UI, 5);
    EXPECT_EQ(App::Layers::GroundLayerMask, 1 << App::Layers::GROUND);
    EXPECT_EQ(App::Layers::PathfindingLayerMask,
              (1 << App::Layers::CHARACTERS) | (1 << App::Layers::GROUND) | (1 << App::Layers::OBSTACLES));
    EXPECT_EQ(App::Layers::DestructibleLayerMask, 1 << App::Layers::DUNGEON_BOOSTS);
    EXPECT_EQ(App::Layers::EmptySpotLayerMask, App::Layers::AllCharactersLayerMask | App::Layers::ObstacleLayerMask);

    // A layer the settings lack is -1, whose bit is bit 31.
    App::Layers::Initialize([](std::string_view name) {
        // Characters and Obstacles are left out on purpose to get -1, while DungeonBoosts gets the
        // real layer 31; both cases end up on the same sign bit.
        return name == "Ground" ? 12 : name == "DungeonBoosts" ? 31 : -1;
    });
    EXPECT_EQ(App::Layers::CHARACTERS, -1);
    EXPECT_EQ(App::Layers::GroundLayerMask, 1 << 12);
    EXPECT_EQ(App::Layers::ObstacleLayerMask, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(App::Layers::DestructibleLayerMask, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(App::Layers::PathfindingLayerMask, std::numeric_limits<int32_t>::min() | (1 << 12));
    // Only the low five bits of the layer number count: 37 - 32 = 5.
    EXPECT_EQ(App::Layers::Bit(37), 1 << 5);
    // Restores the real layers, since the values are shared by the whole process.
    App::Layers::Initialize();
    EXPECT_EQ(App::Layers::NameToLayer("Nope"), -1);
    EXPECT_EQ(App::Tags::TORVA_PLAYER, "TorvaPlayer");
}

// A duplicate Id yields its first text, and an entry without Text reads the same as an unknown Id.
// A missing asset still gives a usable, empty object.
TEST(AppText, FirstMatchOrEmpty) {
    auto t = App::AppText::Parse(R"({"DataList":[{"Id":"a","Text":"剣"},{"Id":"a","Text":"second"},{"Id":"b"}]})");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->GetText("a"), "剣");
    EXPECT_EQ(t->GetText("b"), "");
    EXPECT_EQ(t->GetText("zzz"), "");
    EXPECT_EQ(App::AppText().GetText("a"), "");
    LogCapture log;
    const auto& missing = App::AppText::Cached("DataAssets/NoSuchTextAsset");
    EXPECT_EQ(missing.GetText("a"), "");
    EXPECT_EQ(&missing, &App::AppText::Cached("DataAssets/NoSuchTextAsset")); // loaded once
}

// The pretty id is cut to eight characters, a shorter one stays whole, and getCommitId returns it
// uncut. A manifest that cannot be parsed still builds an object, with an empty id and a log
// entry.
TEST(BuildResources, CommitIdsAndDescriptions) {
    App::BuildResources six(R"({"scmCommitId":"abc123","scmBranch":"main"})");
    EXPECT_EQ(six.getPrettyCommitId(), "#abc123");
    App::BuildResources longId(R"({"scmCommitId":"0123456789abcdef"})");
    EXPECT_EQ(longId.GetPrettyCommitId(), "#01234567");
    EXPECT_EQ(longId.getBuildInfoDescription(), "Version: 0.0.1-#01234567");
    EXPECT_EQ(longId.getCommitId(), "0123456789abcdef");
    EXPECT_EQ(App::BuildResources::getBuildTypeDescription(), "release");
    LogCapture log;
    App::BuildResources bad("not json");
    EXPECT_EQ(bad.getPrettyCommitId(), "#");
    EXPECT_TRUE(log.Contains("build manifest"));
}

// The sound constants convert to an enum declared right here, implicitly or by cast, so they carry
// only the number: 9 becomes No_12_Ok.
TEST(ConfigUi, RatiosAndSoundValues) {
    enum class Se : int32_t { NONE = 0, No_12_Ok = 9, No_13_Cancel = 10 };
    EXPECT_EQ(App::ConfigUi::DefaultRatio, 750.0f / 1334.0f);
    EXPECT_EQ(App::ConfigUi::MinimalRatio, App::ConfigUi::DefaultRatio);
    Se positive = App::ConfigUi::POSITIVE_SE;
    EXPECT_EQ(positive, Se::No_12_Ok);
    EXPECT_EQ(static_cast<Se>(App::ConfigUi::NEGATIVE_SE), Se::No_13_Cancel);
    EXPECT_EQ(App::ConfigUi::MULTIKILL_THRESHOLD_LIST.front(), 5);
    EXPECT_EQ(App::ConfigCamera::RANDOMIZED_STARTING_ROTATION_X[3], 270.0f);
}
