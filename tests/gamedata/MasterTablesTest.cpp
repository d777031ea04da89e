/*
 * Checks the rules of single master tables: values derived from stored integers, names and paths,
 * lookups by key, group or threshold, and lookups that reach other tables. Most tests import a few
 * rows from JSON text into a table of their own; those on WithSampleMaster use the sample data
 * through a registered master. An import that merges into a held row refreshes its derived values,
 * but not a weapon's parsed resource id. The skill configuration lookup is static and outlives a
 * test, so each test that sets it also clears it.
 */
#include <gtest/gtest.h>

#include "GamedataTestSupport.h"
#include "gamedata/TableServices.h"
#include "gamedata/master/skills/ActiveSkill.h"
#include "gamedata/master/skills/ActiveSkillLevelStatus.h"
#include "gamedata/master/equipment/Armor.h"
#include "gamedata/master/dungeon/Boss.h"
#include "gamedata/master/dungeon/BossGroup.h"
#include "gamedata/master/dungeon/DropEquipmentGroup.h"
#include "gamedata/master/dungeon/Dungeon.h"
#include "gamedata/master/dungeon/DungeonDropRarity.h"
#include "gamedata/master/dungeon/DungeonDropRarityGroup.h"
#include "gamedata/master/dungeon/DungeonHierarchy.h"
#include "gamedata/master/dungeon/DungeonStatus.h"
#include "gamedata/master/equipment/Effect.h"
#include "gamedata/master/equipment/EffectGroup.h"
#include "gamedata/master/equipment/EnchantSkillGroup.h"
#include "gamedata/master/dungeon/Enemy.h"
#include "gamedata/master/dungeon/EnemyGroup.h"
#include "gamedata/master/equipment/EquipmentEnchantSkill.h"
#include "gamedata/master/equipment/EquipmentReinforcementConstant.h"
#include "gamedata/master/GameString.h"
#include "gamedata/master/equipment/Item.h"
#include "gamedata/master/LimitSetting.h"
#include "gamedata/master/dungeon/RareEnemy.h"
#include "gamedata/master/dungeon/RareEnemyGroup.h"
#include "gamedata/master/Tutorial.h"
#include "gamedata/master/units/Unit.h"
#include "gamedata/master/units/UnitLevelStatus.h"
#include "gamedata/master/equipment/Weapon.h"
#include "support/LogCapture.h"

using namespace GameLogic;

namespace {

// Imports one JSON object as a table of a single row and returns that row, which lives on after
// the local table is gone. The expectation does not stop the test: a row dropped for its shape
// comes back as null.
template <class TABLE> typename TABLE::RowPtr Row(std::string_view json) {
    TABLE table;
    EXPECT_TRUE(table.Import(boost::json::parse("[" + std::string(json) + "]")));
    return table.GetList().empty() ? nullptr : table.GetList().front();
}

// The sample master registered as the logic layer's, for the lookups that reach other tables.
class WithSampleMaster : public ::testing::Test {
protected:
    // The samples are imported before the master is registered, so lookups through the
    // registration only see filled tables.
    WithSampleMaster() {
        gamedata_test::ImportSample(m_master);
        detail::SetRegisteredMaster(&m_master);
    }
    // Runs while m_master is still alive, since members are destroyed after this body; the
    // registration never points at a master that is gone.
    ~WithSampleMaster() override { detail::SetRegisteredMaster(nullptr); }

    // Declared ahead of m_master so that the resources root already points at the sample
    // projectiles when the master is built, and is put back only after the master is destroyed.
    gamedata_test::SampleResources m_resources;
    Master m_master{nullptr};
};

} // namespace

TEST(UnitTables, ResourcePathByMainCharacterAndDescriptionLineFeeds) {
    // Group 1 gives one model and the other groups tried, 0 among them, give the second; a group
    // that is not known therefore still has a path.
    const std::pair<int, const char*> cases[] = {
        {1, "Unit/model_tobble"}, {2, "Unit/model_fennit"}, {0, "Unit/model_fennit"}};
    for (const auto& [group, path] : cases) {
        auto unit = Row<Unit>(R"({"UnitId":9,"GroupId":)" + std::to_string(group) + R"(,"WalkSpeed":3500})");
        ASSERT_TRUE(unit);
        EXPECT_EQ(unit->GetResourcePath(), path);
        EXPECT_FLOAT_EQ(unit->RealWalkSpeed, 3.5f);
    }
    auto unit = Row<Unit>(R"({"UnitId":1,"Description":"a<br>b<BR>c"})");
    // Only the lower-case tag becomes a line feed; the upper-case one stays in the text as it is.
    EXPECT_EQ(unit->GetDescription(), "a\nb<BR>c");
}

TEST(UnitTables, LevelFromExperience) {
    UnitLevelStatus table;
    // The rows are not sorted by level, and unit 6 has a row at Exp 50. A lookup that relied on
    // the order or ignored the unit would answer 9 for unit 5 at 99 instead of 1.
    table.Import(boost::json::parse(R"([{"UnitId":5,"Level":3,"Exp":250},{"UnitId":5,"Level":1,"Exp":0},)"
                                    R"({"UnitId":5,"Level":2,"Exp":100},{"UnitId":6,"Level":9,"Exp":50}])"));
    // Exp is the total at which a level starts, the bound included: 99 is still level 1, 100 is
    // level 2, and anything past the last row stays at level 3.
    const std::pair<int, int> cases[] = {{0, 1}, {99, 1}, {100, 2}, {249, 2}, {250, 3}, {10000, 3}};
    for (const auto& [exp, level] : cases) {
        EXPECT_EQ(table.GetLevel(5, exp), level) << exp;
    }
    EXPECT_EQ(table.GetLevelMaxExp(5), 250);
    EXPECT_EQ(table.GetLevel(7, 100), 0) << "no rows";
}

TEST(SkillTables, IconDerivedValuesAndTheirMergeFollowUp) {
    // With an empty ResourceName the icon is named after the id; the second row below shows that a
    // name takes precedence.
    auto skill = Row<ActiveSkill>(R"({"ActiveSkillId":4,"ResourceName":"","CoolDown":12500})");
    EXPECT_EQ(skill->GetSkillIconName(), "icon_skill_4");
    EXPECT_FLOAT_EQ(skill->RealCoolDown, 12.5f);
    EXPECT_EQ(skill->SkillType(), SkillType::HydroPump);
    EXPECT_EQ(Row<ActiveSkill>(R"({"ActiveSkillId":4,"ResourceName":"hydro"})")->GetSkillIconName(),
              "icon_skill_hydro");

    ActiveSkillLevelStatus levels;
    levels.Import(boost::json::parse(R"([{"ActiveSkillId":1,"Level":2,"DamageRate":15000}])"));
    // The key is the pair of skill id and level. The row is held across the next import to show
    // that it is changed in place.
    auto held = levels.GetData({1, 2});
    ASSERT_TRUE(held);
    EXPECT_DOUBLE_EQ(held->RealDamageRate, 1.5);
    levels.Import(boost::json::parse(R"([{"ActiveSkillId":1,"Level":2,"DamageRate":25000}])"));
    // 25000 in ten-thousandths is 2.5. A merge that copied only the stored members would leave 1.5
    // here.
    EXPECT_DOUBLE_EQ(held->RealDamageRate, 2.5);
}

namespace {
// A configuration that names the skill it was built for and carries a BuildupTime of 0.75, by
// which the tests can tell that a value came from it.
struct SkillConfig : ConfigSkillBase {
    explicit SkillConfig(SkillType id) : m_id(id) { SharedData.BuildupTime = 0.75f; }
    SkillType GetSkillId() const override { return m_id; }
    SkillType m_id;
};
} // namespace

TEST(SkillTables, ConfigurationIsAskedForAgainWhenItNamesAnotherSkill) {
    int asked = 0;
    SkillType answer = SkillType::Whirlwind;
    // The lambda refers to locals of this test, while the lookup is stored statically; it has to
    // be cleared before the test returns.
    ActiveSkill::SetConfigSkillLookup([&](SkillType) {
        ++asked;
        return std::make_shared<SkillConfig>(answer);
    });
    auto skill = Row<ActiveSkill>(R"({"ActiveSkillId":1})");
    EXPECT_FLOAT_EQ(skill->BuildupTime(), 0.75f);
    EXPECT_FLOAT_EQ(skill->BuildupTime(), 0.75f);
    // Two reads, one call: the row keeps the configuration as long as that names the row's own
    // skill.
    EXPECT_EQ(asked, 1) << "kept after the first answer";
    skill->ActiveSkillId = 2; // the kept configuration now names another skill
    // Set before the next read, because the lambda looks at answer when it is called. The kept
    // configuration still says Whirlwind, so the read below has to ask again.
    answer = SkillType::SlashShot;
    EXPECT_EQ(skill->ConfigSkillData()->GetSkillId(), SkillType::SlashShot);
    EXPECT_EQ(asked, 2);
    ActiveSkill::SetConfigSkillLookup(nullptr);
    // With no lookup set there is no configuration, and the properties fall back to false and an
    // empty text without failing.
    auto without = Row<ActiveSkill>(R"({"ActiveSkillId":3})");
    EXPECT_EQ(without->ConfigSkillData(), nullptr);
    EXPECT_FALSE(without->ExternalControl());
    EXPECT_EQ(without->OnSkillActivatedSe(), "");
}

TEST(SkillTables, EachConfigurationPropertyReadsItsOwnSharedMember) {
    // The members set below each get a text of their own, so a property that reads its neighbour's
    // member returns a text that does not match.
    auto config = std::make_shared<SkillConfig>(SkillType::Huge);
    auto& shared = config->SharedData;
    shared.ExternalControl = true;
    shared.OnSkillActivatedSe = "se_activated";
    shared.OnBuildupCompletedSe = "se_built";
    shared.OnMidpointSe = "se_midpoint";
    shared.OnSkillActivatedParticleEffect = "fx_activated";
    shared.BuildupParticleEffect = "fx_buildup";
    shared.OnBuildupCompletedParticleEffect = "fx_built";
    shared.OnMidpointParticleEffect = "fx_midpoint";
    ActiveSkill::SetConfigSkillLookup([&](SkillType) { return config; });
    auto skill = Row<ActiveSkill>(R"({"ActiveSkillId":5})");
    EXPECT_FLOAT_EQ(skill->BuildupTime(), 0.75f);
    EXPECT_TRUE(skill->ExternalControl());
    // The properties are read while this table is built, with the lookup still set; the loop only
    // compares the results.
    const std::pair<std::string, std::string> texts[] = {
        {skill->OnSkillActivatedSe(), "se_activated"},
        {skill->OnBuildupCompletedSe(), "se_built"},
        {skill->OnSkillActivatedParticleEffectType(), "fx_activated"},
        {skill->BuildupParticleEffectType(), "fx_buildup"},
        {skill->OnBuildupCompletedParticleEffectType(), "fx_built"},
        {skill->OnMidpointParticleEffectType(), "fx_midpoint"},
    };
    for (const auto& [read, expected] : texts) EXPECT_EQ(read, expected);
    ActiveSkill::SetConfigSkillLookup(nullptr);
}

TEST(EquipmentTables, ResourceIdsAreParsedOnceAndKeptAcrossMerges) {
    Weapon weapons;
    // A weapon's ResourceName has to be a number as a whole: "12a" gives 0, not 12. Armor differs,
    // as "305_blue" further down gives its leading 305.
    weapons.Import(boost::json::parse(R"([{"WeaponId":1,"ResourceName":"12"},{"WeaponId":2,"ResourceName":"12a"}])"));
    auto twelve = weapons.GetData(1);
    auto bad = weapons.GetData(2);
    EXPECT_EQ(twelve->GetResourceId(), 12);
    EXPECT_EQ(bad->GetResourceId(), 0);
    bad->ResourceName = "34";
    EXPECT_EQ(bad->GetResourceId(), 0) << "computed once per row object";
    // The new name would parse to 99. The id stays at 12, so code that needs it to follow a
    // changed name cannot rely on an import for that.
    weapons.Import(boost::json::parse(R"([{"WeaponId":1,"ResourceName":"99"}])"));
    EXPECT_EQ(twelve->GetResourceId(), 12) << "a merge keeps the computed value";

    auto armor = Row<Armor>(R"({"ArmorId":1,"ArmorType":2,"ResourceName":"305_blue"})");
    EXPECT_EQ(armor->GetResourceId(), 305);
    EXPECT_EQ(armor->GetIconName(), "icon_armor_305_blue");
    EXPECT_EQ(armor->GetIconPath(), "Sprites/Icons/icon_armor_305_blue");
    EXPECT_EQ(Row<Armor>(R"({"ArmorId":1,"ResourceName":"701"})")->GetResourceId(), 701);
}

TEST(EquipmentTables, CategoriesAndTypeIcons) {
    struct Case {
        int type;
        EquipmentCategory category;
        const char* icon;
    };
    // Types without a category, here 0 and 9, give UNSPECIFIED and an icon name whose middle part
    // is empty, hence the two underscores in a row.
    const Case armours[] = {{2, EquipmentCategory::Neck, "icon_item_neck_s"},
                            {1, EquipmentCategory::Head, "icon_item_head_s"},
                            {7, EquipmentCategory::Finger, "icon_item_finger_s"},
                            {0, EquipmentCategory::UNSPECIFIED, "icon_item__s"},
                            {9, EquipmentCategory::UNSPECIFIED, "icon_item__s"}};
    for (const auto& c : armours) {
        auto armor = Row<Armor>(R"({"ArmorId":1,"ArmorType":)" + std::to_string(c.type) + "}");
        EXPECT_EQ(armor->GetEquipmentCategory(), c.category) << c.type;
        EXPECT_EQ(armor->GetTypeIconName(), c.icon) << c.type;
        EXPECT_EQ(armor->IsFinger(), c.type == 7);
        EXPECT_EQ(armor->GetKind(), KindInformation::Kind::Armor);
    }
    const std::pair<int, const char*> weapons[] = {
        {1, "icon_item_sword_s"}, {2, "icon_item_great_sword_s"}, {3, "icon_item_knuckles_s"}, {0, "icon_item__s"}};
    for (const auto& [type, icon] : weapons) {
        auto weapon = Row<Weapon>(R"({"WeaponId":1,"WeaponType":)" + std::to_string(type) + R"(,"ResourceName":"7"})");
        EXPECT_EQ(weapon->GetTypeIconName(), icon);
        // The category of a weapon does not depend on its type; it holds for type 0 too, which has
        // no icon part of its own.
        EXPECT_EQ(weapon->GetEquipmentCategory(), EquipmentCategory::Weapon);
        EXPECT_EQ(weapon->GetResourcePath(), "Weapon/model_weapon_7");
    }
}

TEST(EffectTables, ActualRateNeverBelowZeroAndBuffsByDuration) {
    auto effect = Row<Effect>(R"({"EffectId":1,"EffectRate":500,"Duration":0})");
    // The argument is taken off the stored rate: 500 - 700 would be -200 and is raised to 0, while
    // 500 - 200 leaves 300.
    EXPECT_EQ(effect->GetActualEffectRate(700), 0);
    EXPECT_EQ(effect->GetActualEffectRate(200), 300);
    // A duration of 0 means the effect is no buff; from 1 on it is.
    EXPECT_FALSE(effect->IsBuff());
    EXPECT_TRUE(Row<Effect>(R"({"EffectId":2,"Duration":1})")->IsBuff());
}

TEST(CompositeKeys, HashAlikeButDifferByTheFieldsTheHashLeavesOut) {
    EquipmentEnchantSkill::Data::UniqueKey weapon(6, 10, 3), armour(7, 10, 3);
    // Only the first field differs and the hash is the same, so a lookup has to compare the keys
    // themselves after matching hashes.
    EXPECT_EQ(weapon.GetHashCode(), armour.GetHashCode());
    EXPECT_NE(weapon, armour);
    BossGroup::Data::UniqueKey a(1, 2), b(2, 1);
    // Swapping the two fields gives the same hash as well; only the comparison tells (1, 2) from
    // (2, 1).
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_NE(a, b);
    EquipmentReinforcementConstant::Data::UniqueKey k1(6, 0, 3), k2(6, 0, 3);
    EXPECT_EQ(k1, k2);
}

TEST(LimitSettings, LookupIsByExactName) {
    LimitSetting limits;
    limits.Import(boost::json::parse(R"([{"Name":"COIN","LimitValue":1000}])"));
    // The constant is turned into a std::string for the key lookup and must be spelled exactly
    // like the Name in the data.
    ASSERT_TRUE(limits.GetData(std::string(LimitSetting::COIN)));
    EXPECT_DOUBLE_EQ(limits.GetData("COIN")->LimitValue, 1000.0);
    EXPECT_EQ(limits.GetData("coin"), nullptr);
}

TEST(DungeonTables, DropCandidatesRaritiesBandsAndLayouts) {
    DropEquipmentGroup drops;
    drops.Import(boost::json::parse(R"([{"Id":1,"GroupId":4,"Rarity":1},{"Id":2,"GroupId":4,"Rarity":5},)"
                                    R"({"Id":3,"GroupId":4,"Rarity":2},{"Id":4,"GroupId":5,"Rarity":1},)"
                                    R"({"Id":5,"GroupId":4,"Rarity":3}])"));
    std::vector<int32_t> ids;
    // The second argument is the highest rarity let in. Rarities 1, 2 and 3 of group 4 pass, row 2
    // is out with rarity 5 and row 4 belongs to another group. The rows keep the order of the
    // table.
    for (const auto& row : drops.GetDatas(4, 3)) ids.push_back(row->Id);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 3, 5}));

    DungeonDropRarity rarity;
    rarity.Import(boost::json::parse(R"([{"Id":1,"DungeonId":7,"Hierarchy":1,"DropRarityGroupId":10},)"
                                     R"({"Id":2,"DungeonId":7,"Hierarchy":100,"DropRarityGroupId":30},)"
                                     R"({"Id":3,"DungeonId":7,"Hierarchy":50,"DropRarityGroupId":20},)"
                                     R"({"Id":4,"DungeonId":7,"Hierarchy":50,"DropRarityGroupId":21}])"));
    // Each row covers the floors from its Hierarchy up to the next one. Floor 49 still belongs to
    // the row at 1, and 400 to the row at 100. Two rows start at 50, and the later one in the
    // table wins, so the group is 21 and not 20.
    const std::pair<int, int> floors[] = {{1, 10}, {49, 10}, {50, 21}, {99, 21}, {100, 30}, {400, 30}};
    for (const auto& [floor, group] : floors) {
        auto row = rarity.GetData(7, floor);
        ASSERT_TRUE(row) << floor;
        EXPECT_EQ(row->DropRarityGroupId, group) << floor;
    }
    // Floor 0 lies below the lowest band and dungeon 8 has no rows; both answer null, so callers
    // have to check.
    EXPECT_EQ(rarity.GetData(7, 0), nullptr);
    EXPECT_EQ(rarity.GetData(8, 10), nullptr);
    // The overload with one argument goes by Id and reaches row 3, which the floor lookup passes
    // over in favour of row 4.
    EXPECT_EQ(rarity.GetData(3)->DropRarityGroupId, 20) << "the lookup by key still works";

    auto band = Row<DungeonHierarchy>(R"({"DungeonId":1,"No":1,"BgId":7})");
    EXPECT_EQ(band->GetLayoutName(), "Layout007_1");
    // The background number is padded to three digits, 7 to 007, but a longer one is not cut. The
    // name follows the changed member, so it is not kept from the first call.
    band->BgId = 1234;
    EXPECT_EQ(band->GetLayoutName(), "Layout1234_1");

    auto dungeon = Row<Dungeon>(R"({"DungeonId":1,"RareEnemyProbability":250})");
    // The probability is stored in ten-thousandths: 250 / 10000 is 0.025.
    EXPECT_FLOAT_EQ(dungeon->RealRareEnemyProbability, 0.025f);
}

TEST(ItemTables, ItemContract) {
    auto item = Row<Item>(R"({"ItemId":3,"Name":"経験の書","EffectRate":5000})");
    EXPECT_EQ(item->GetIconName(), "icon_item_3");
    EXPECT_EQ(item->GetIconPath(), "Sprites/Icons/icon_item_3");
    // The value is the stored EffectRate as it stands; it is not divided by 10000 as the rates of
    // other tables are.
    EXPECT_DOUBLE_EQ(item->GetValue(), 5000.0);
    EXPECT_EQ(item->GetKind(), KindInformation::Kind::Item);
}

TEST(Tutorials, AssetNames) {
    // The asset name is the prefix and the enumerator's own name, so renaming an enumerator
    // changes which asset is asked for.
    EXPECT_EQ(Tutorial::GetAssetName(TutorialID::FirstChallengeFennit), "Tutorial_FirstChallengeFennit");
    EXPECT_EQ(Tutorial(TutorialID::OneStory3, {"a"}).GetAssetName(), "Tutorial_OneStory3");
}

TEST_F(WithSampleMaster, EquipableByTheUnitEquipmentGroups) {
    auto* weapons = m_master.GetTable<Weapon>();
    auto sword = weapons->GetData(1001);    // group 1: units 1 and 4
    auto knuckles = weapons->GetData(3001); // group 3: unit 2
    ASSERT_TRUE(sword && knuckles);
    EXPECT_TRUE(sword->IsEquipable(1));
    EXPECT_TRUE(sword->IsEquipable(4));
    EXPECT_FALSE(sword->IsEquipable(2));
    EXPECT_TRUE(knuckles->IsEquipable(2));
    auto ring = m_master.GetTable<Armor>()->GetData(2601);
    // The ring is open to units 1 to 4, unlike the weapons above; unit 5 shows that this is still
    // a list and not a yes to everyone.
    for (int unit = 1; unit <= 4; ++unit) EXPECT_TRUE(ring->IsEquipable(unit));
    EXPECT_FALSE(ring->IsEquipable(5));

    // The row itself is unchanged and still held. The answer turns to false because the groups are
    // looked up through the registered master at each call. The fixture's destructor clears the
    // registration once more, which changes nothing.
    detail::SetRegisteredMaster(nullptr);
    EXPECT_FALSE(sword->IsEquipable(1)) << "without a registered master nothing is equipable";
}

TEST_F(WithSampleMaster, UniqueEnchantSkillNeedsOneFixedSkillInTheGroup) {
    auto* slots = m_master.GetTable<EquipmentEnchantSkill>();
    // All three key fields have to match; the row fetched below differs from this one in the last
    // field alone.
    auto top = slots->GetData(EquipmentEnchantSkill::Data::UniqueKey(6, 1008, 5));
    ASSERT_TRUE(top);
    EXPECT_EQ(top->GetGroupId(4), 7);
    EXPECT_TRUE(top->IsUniqueEnchantSkill(4)) << "group 7 holds only the fixed skill 23";
    EXPECT_FALSE(top->IsUniqueEnchantSkill(1)) << "group 1 holds three skills";
    auto low = slots->GetData(EquipmentEnchantSkill::Data::UniqueKey(6, 1008, 1));
    // Group 0 stands for no group here, and a slot without a group has no unique skill.
    EXPECT_EQ(low->GetGroupId(2), 0);
    EXPECT_FALSE(low->IsUniqueEnchantSkill(2));
    // Numbers 0 and 5 are accepted as well and answer false and 0, without an error.
    EXPECT_FALSE(low->IsUniqueEnchantSkill(0));
    EXPECT_EQ(low->GetGroupId(5), 0);
}

TEST_F(WithSampleMaster, GameStringsOverrideTheBuiltInTexts) {
    auto* strings = m_master.GetTable<GameString>();
    // The first key is spelled like the enumerator and replaces the built-in text. The second is
    // in lower case, matches nothing and leaves the built-in text in force.
    strings->Import(boost::json::parse(R"([{"Id":1,"Key":"COIN_NAME","Value":"金貨"},)"
                                       R"({"Id":2,"Key":"diamonds_name","Value":"x"}])"));
    EXPECT_EQ(GameString::GetString(GameString::Key::COIN_NAME), "金貨");
    EXPECT_EQ(GameString::GetString(GameString::Key::DIAMONDS_NAME), "虹の覇券") << "keys are case-sensitive";
    // The table has no row for this key, so the built-in text is used, with the argument 3 put in
    // at its end.
    EXPECT_EQ(GameString::GetString(GameString::Key::UNAVAILABLE_EQUIP_DESCRIPTION_BY_MYSET, {3}),
              "セット不可能な武器、防具がマイセットから外されました。\n対象マイセット：3");
    // Asks for the built-in text directly. The tag arrives inside the argument and still becomes a
    // line feed, so the conversion has to come after the argument is put in.
    EXPECT_EQ(
        GameString::GetDefaultString(GameString::Key::UNAVAILABLE_EQUIP_DESCRIPTION_BY_MYSET, {std::string("a<br>b")}),
        "セット不可能な武器、防具がマイセットから外されました。\n対象マイセット：a\nb")
        << "the line feeds are converted after formatting";

    // An empty import clears the overrides, and the built-in coin name is back at the next read;
    // no text is kept from before.
    strings->Import({});
    EXPECT_EQ(GameString::GetString(GameString::Key::COIN_NAME), "コイン");
    LogCapture log;
    // A key with neither a row nor a built-in text gives an empty string and a log line that names
    // its number.
    EXPECT_EQ(GameString::GetString(static_cast<GameString::Key>(42)), "");
    EXPECT_TRUE(log.Contains("GameString デフォルト文字列に存在しないキーです, key: 42"));
}

namespace {
// One monster table: its key member, the model path of ResourceName "slime" and the members a
// written row carries, in order.
template <class TABLE>
void CheckMonsterRow(const std::string& idMember, const std::string& path, const std::string& members) {
    // Adds the table's name to any failure below, as the same lines run for several tables.
    SCOPED_TRACE(TABLE::CLASS_NAME);
    TABLE table;
    // Left open after a comma on purpose of reuse: each import below adds its own three speeds and
    // the closing brace, so both rows have the same key.
    const std::string row = R"({")" + idMember + R"(":7,"ResourceName":"slime","ProjectileId":3,)";
    ASSERT_TRUE(
        table.Import(boost::json::parse("[" + row + R"("WalkSpeed":1500,"AttackSpeed":800,"AttackRange":7000}])")));
    auto held = table.GetData(7);
    ASSERT_TRUE(held);
    EXPECT_FLOAT_EQ(held->RealWalkSpeed, 1.5f);
    EXPECT_FLOAT_EQ(held->RealAttackSpeed, 0.8f);
    EXPECT_FLOAT_EQ(held->RealAttackRange, 7.0f);
    EXPECT_EQ(held->ProjectileId, ProjectileId::Dragon_Fire);
    EXPECT_EQ(held->GetResourcePath(), path);

    ASSERT_TRUE(
        table.Import(boost::json::parse("[" + row + R"("WalkSpeed":2000,"AttackSpeed":1250,"AttackRange":500}])")));
    // The same object as before the second import, so the changed values below are read through a
    // pointer taken earlier.
    EXPECT_EQ(table.GetData(7), held);
    EXPECT_FLOAT_EQ(held->RealWalkSpeed, 2.0f) << "the derived values follow a merge";
    EXPECT_FLOAT_EQ(held->RealAttackSpeed, 1.25f);
    EXPECT_FLOAT_EQ(held->RealAttackRange, 0.5f);

    const boost::json::value rows = boost::json::parse(table.ToJsonArray());
    std::string written;
    // A Boost.JSON object is walked in the order its keys were inserted, which is the order in the
    // text; that is what lets this loop check the order of writing.
    for (const auto& [name, value] : rows.as_array().at(0).as_object()) {
        written += (written.empty() ? "" : ",") + std::string(name);
    }
    EXPECT_EQ(written, members);
}
} // namespace

TEST(MonsterTables, SpeedsInThousandthsModelPathsAndMemberOrder) {
    // The ending all three tables share. Bosses have two effect members just before it, so the
    // part in front is spelled out for each table.
    const std::string tail = "ResourceName,ProjectileId,WalkSpeed,AttackSpeed,AttackRange";
    CheckMonsterRow<Enemy>("EnemyId", "Enemy/model_enemy_slime", "Id,EnemyId,Name,Description,Attribute," + tail);
    CheckMonsterRow<RareEnemy>("RareEnemyId", "Enemy/model_enemy_slime",
                               "Id,RareEnemyId,Name,Description,Attribute," + tail);
    CheckMonsterRow<Boss>("BossId", "Boss/model_boss_slime",
                          "Id,BossId,Name,Description,Attribute,EffectId1,EffectId2," + tail);
}

TEST(DungeonTables, StatusCoefficientsInTenThousandths) {
    auto status = Row<DungeonStatus>(R"({"StatusId":1,"PhysicalCoefficient":10800,"DropCoefficient":10625})");
    EXPECT_DOUBLE_EQ(status->RealPhysicalCoefficient, 1.08);
    EXPECT_DOUBLE_EQ(status->RealDropCoefficient, 1.0625);
}

namespace {
// The rows of `group` in table order, as their Ids, from a table whose rows carry GroupId.
template <class TABLE, class LOOKUP> std::vector<int32_t> GroupIds(LOOKUP lookup, int32_t group) {
    TABLE table;
    // Each row carries the members of all the group tables at once; a table takes those it knows
    // and ignores the rest, so one text serves every TABLE.
    EXPECT_TRUE(table.Import(boost::json::parse(
        R"([{"Id":5,"GroupId":2,"BossId":1,"EnemyId":1,"RareEnemyId":1,"EnchantSkillId":1,"EffectId":1},)"
        R"({"Id":3,"GroupId":1,"BossId":2,"EnemyId":2,"RareEnemyId":2,"EnchantSkillId":2,"EffectId":2},)"
        R"({"Id":9,"GroupId":2,"BossId":3,"EnemyId":3,"RareEnemyId":3,"EnchantSkillId":3,"EffectId":3},)"
        R"({"Id":1,"GroupId":2,"BossId":4,"EnemyId":4,"RareEnemyId":4,"EnchantSkillId":4,"EffectId":4}])")));
    std::vector<int32_t> ids;
    for (const auto& row : lookup(table, group)) ids.push_back(row->Id);
    return ids;
}
} // namespace

TEST(GroupTables, RowsOfAGroupInTableOrderAndEmptyForNone) {
    // The tables name their group lookup differently, GetList or GetDatas. These generic lambdas
    // hide that from GroupIds and accept any table type.
    const auto byList = [](const auto& table, int32_t group) { return table.GetList(group); };
    const auto byDatas = [](const auto& table, int32_t group) { return table.GetDatas(group); };
    // Neither rising nor falling, so a lookup that sorted its rows would fail; row 3 of group 1
    // stands between them in the table and has to be left out.
    const std::vector<int32_t> two{5, 9, 1};
    EXPECT_EQ(GroupIds<BossGroup>(byList, 2), two);
    EXPECT_EQ(GroupIds<EnemyGroup>(byList, 2), two);
    EXPECT_EQ(GroupIds<RareEnemyGroup>(byList, 2), two);
    EXPECT_EQ(GroupIds<EffectGroup>(byList, 2), two);
    EXPECT_EQ(GroupIds<EnchantSkillGroup>(byList, 2), two);
    EXPECT_EQ(GroupIds<DungeonDropRarityGroup>(byDatas, 2), two);
    EXPECT_EQ(GroupIds<EnemyGroup>(byList, 1), std::vector<int32_t>{3});
    // A group without rows gives an empty list, so callers can loop over the result without a
    // check.
    EXPECT_TRUE(GroupIds<BossGroup>(byList, 7).empty());
    EXPECT_TRUE(GroupIds<DungeonDropRarityGroup>(byDatas, 7).empty());
}
