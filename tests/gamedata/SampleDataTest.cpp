/*
 * Checks that the sample tables agree with each other. One test works from the raw JSON: it
 * imports each table, then writes it out and reads it back to compare row counts. The others share
 * a fixture that fills a Master with the sample set, registers it for the length of the test, and
 * follows ids from row to row. Checks whose result is dereferenced afterwards use ASSERT and end
 * the test; the rest use EXPECT, so one run can report several broken references.
 */
#include <gtest/gtest.h>

#include <set>

#include "GamedataTestSupport.h"
#include "app/storage/LocalFileSystem.h"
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
#include "gamedata/master/equipment/EnchantSkill.h"
#include "gamedata/master/equipment/EnchantSkillGroup.h"
#include "gamedata/master/dungeon/Enemy.h"
#include "gamedata/master/dungeon/EnemyGroup.h"
#include "gamedata/master/equipment/EquipmentEnchantSkill.h"
#include "gamedata/master/skills/Projectile.h"
#include "gamedata/master/dungeon/RareEnemy.h"
#include "gamedata/master/dungeon/RareEnemyGroup.h"
#include "gamedata/master/Skit.h"
#include "gamedata/master/SkitCondition.h"
#include "gamedata/master/units/Unit.h"
#include "gamedata/master/units/UnitEquipmentGroup.h"
#include "gamedata/master/units/UnitInitialMyset.h"
#include "gamedata/master/units/UnitLevelStatus.h"
#include "gamedata/master/units/UnitSkillTree.h"
#include "gamedata/master/units/Voice.h"
#include "gamedata/master/units/VoiceActor.h"
#include "gamedata/master/units/VoiceActorGroup.h"
#include "gamedata/master/units/VoiceCondition.h"
#include "gamedata/master/equipment/Weapon.h"
#include "app/context/Binder.h"
#include "gamedata/TableServices.h"
#include "support/LogCapture.h"

using namespace GameLogic;

namespace {

// The sample set must be coherent: the runs, tests and the local server rely on every id it
// names existing in the table it points to.
class SampleData : public ::testing::Test {
protected:
    // Import comes first, so the registered pointer refers to a table set that is already filled.
    // Both members exist by the time this body runs.
    SampleData() {
        gamedata_test::ImportSample(m_master);
        detail::SetRegisteredMaster(&m_master);
    }
    // The destructor body runs before m_master is destroyed, so clearing the pointer here keeps
    // the registration from outliving the object it points to.
    ~SampleData() override { detail::SetRegisteredMaster(nullptr); }

    // Dereferences the lookup result without a check, so T has to be a table type that Master
    // holds.
    template <class T> const T& Table() const { return *m_master.GetTable<T>(); }

    // Declared before m_master, so it is constructed first and destroyed last.
    gamedata_test::SampleResources m_resources;
    Master m_master{nullptr};
};

} // namespace

// Takes each table through import, save and reload. An empty file fails the ASSERT and ends the
// test, leaving later tables unchecked.
TEST(SampleFiles, EveryRowDecodesAndEveryKeyIsUnique) {
    gamedata_test::SampleResources resources;
    Master master(nullptr);
    for (auto& table : master.List) {
        const auto text = gamedata_test::ReadText(gamedata_test::SampleFolder() / (table->GetTableName() + ".json"));
        const auto rows = boost::json::parse(text).as_array();
        ASSERT_FALSE(rows.empty()) << table->GetTableName();
        // Created anew for each table, so a captured line can be blamed on the table being
        // imported. Import must both return true and log nothing.
        LogCapture log;
        EXPECT_TRUE(table->Import(rows));
        // The conditional keeps the message from indexing an empty list of lines.
        EXPECT_TRUE(log.Lines().empty()) << table->GetTableName() << ": "
                                         << (log.Lines().empty() ? "" : log.Lines()[0].text);
        // After the merge the table holds one row per distinct key: the count shows duplicates.
        gamedata_test::TempFolder folder;
        // The local pointer keeps the file system usable for the read below, after Binder has let
        // go of it.
        auto files = std::make_shared<App::LocalFileSystem>(folder.Path());
        App::Binder::SetLocalFileSystem(files);
        // EXPECT rather than ASSERT matters here: a failed save must still reach the next line,
        // which resets Binder before the temporary folder goes out of scope.
        EXPECT_TRUE(table->SaveLocalData());
        App::Binder::SetLocalFileSystem(nullptr);
        const auto saved = boost::json::parse(files->LoadLocalMasterData(table->GetTableName())).as_array();
        // Import keeps one row per key, so a file of three rows where two share a key would save
        // two, and 2 against 3 fails.
        EXPECT_EQ(saved.size(), rows.size()) << table->GetTableName() << " has a repeated key";
    }
}

// Follows each unit to its effects, starting level, initial weapon and eight armour pieces, then
// checks the skill tree, skill levels and equipment groups that hang off units.
TEST_F(SampleData, UnitsTheirGearSkillsAndLevels) {
    const auto& effects = Table<Effect>();
    for (const auto& unit : Table<Unit>().GetList()) {
        for (int effect : {unit->EffectId1, unit->EffectId2}) {
            // Effect id 0 means no effect and needs no row.
            EXPECT_TRUE(effect == 0 || effects.Contains(effect)) << unit->UnitId;
        }
        // The lowest input, 0, must already resolve to level 1 for every unit.
        EXPECT_EQ(Table<UnitLevelStatus>().GetLevel(unit->UnitId, 0), 1) << unit->UnitId;
        // The raw pointer stays valid because the table's own list still holds the row.
        const auto* myset = Table<UnitInitialMyset>().GetData(unit->UnitId).get();
        ASSERT_TRUE(myset) << unit->UnitId;
        auto weapon = Table<Weapon>().GetData(myset->WeaponId);
        ASSERT_TRUE(weapon) << unit->UnitId;
        EXPECT_TRUE(weapon->IsEquipable(unit->UnitId)) << unit->UnitId;
        // Head, Body, Arm, Waist, Leg, Neck, right finger, left finger.
        const int armour[] = {myset->ArmorId1, myset->ArmorId2, myset->ArmorId3, myset->ArmorId4,
                              myset->ArmorId5, myset->ArmorId6, myset->ArmorId7, myset->ArmorId8};
        // Runs parallel to the armour array: index i gives the type required of ArmorId i+1. The
        // last two entries are both Finger, so the seventh and eighth pieces share one type.
        const Armor::Type types[] = {Armor::Type::Head, Armor::Type::Body, Armor::Type::Arm,    Armor::Type::Waist,
                                     Armor::Type::Leg,  Armor::Type::Neck, Armor::Type::Finger, Armor::Type::Finger};
        for (int i = 0; i < 8; ++i) {
            auto piece = Table<Armor>().GetData(armour[i]);
            ASSERT_TRUE(piece) << unit->UnitId << " slot " << i + 1;
            EXPECT_EQ(piece->ArmorType, types[i]) << unit->UnitId << " slot " << i + 1;
            EXPECT_TRUE(piece->IsEquipable(unit->UnitId)) << unit->UnitId << " slot " << i + 1;
        }
    }
    // A skill in the tree needs its own row and also a status row for level 1, looked up by the
    // pair of skill id and level.
    for (const auto& node : Table<UnitSkillTree>().GetList()) {
        EXPECT_TRUE(Table<Unit>().Contains(node->UnitId));
        EXPECT_TRUE(Table<ActiveSkill>().Contains(node->SkillId));
        EXPECT_TRUE(Table<ActiveSkillLevelStatus>().Contains({node->SkillId, 1}));
    }
    for (const auto& level : Table<ActiveSkillLevelStatus>().GetList()) {
        EXPECT_FALSE(Table<EffectGroup>().GetList(level->EffectGroupId).empty()) << level->EffectGroupId;
    }
    for (const auto& group : Table<UnitEquipmentGroup>().GetList()) {
        EXPECT_TRUE(Table<Unit>().Contains(group->UnitId));
    }
}

TEST_F(SampleData, EquipmentAndEnchants) {
    // Scans the rows for a matching GroupId; one match is enough.
    auto groupExists = [&](int group) {
        for (const auto& row : Table<UnitEquipmentGroup>().GetList())
            if (row->GroupId == group) return true;
        return false;
    };
    for (const auto& weapon : Table<Weapon>().GetList()) EXPECT_TRUE(groupExists(weapon->UnitEquipmentGroupId));
    for (const auto& armour : Table<Armor>().GetList()) EXPECT_TRUE(groupExists(armour->UnitEquipmentGroupId));
    for (const auto& row : Table<EffectGroup>().GetList()) EXPECT_TRUE(Table<Effect>().Contains(row->EffectId));
    for (const auto& skill : Table<EnchantSkill>().GetList()) {
        EXPECT_FALSE(Table<EffectGroup>().GetList(skill->EffectGroupId).empty()) << skill->EnchantSkillId;
    }
    for (const auto& row : Table<EnchantSkillGroup>().GetList()) {
        EXPECT_TRUE(Table<EnchantSkill>().Contains(row->EnchantSkillId));
        // Weight must be strictly positive, so a row with 0 fails.
        EXPECT_GT(row->Weight, 0);
    }
    for (const auto& slots : Table<EquipmentEnchantSkill>().GetList()) {
        // Equipment ids are looked up in one of two tables depending on Kind; anything other than
        // Weapon goes to Armor.
        const bool exists = slots->Kind == KindInformation::Kind::Weapon ? Table<Weapon>().Contains(slots->EquipmentId)
                                                                         : Table<Armor>().Contains(slots->EquipmentId);
        EXPECT_TRUE(exists) << slots->EquipmentId;
        // Slots are numbered from 1. Group 0 marks a slot without enchants, while any other number
        // must lead to at least one row.
        for (int slot = 1; slot <= 4; ++slot) {
            const int group = slots->GetGroupId(slot);
            EXPECT_TRUE(group == 0 || !Table<EnchantSkillGroup>().GetList(group).empty()) << group;
        }
    }
}

// Walks from dungeons to their floor bands, from bands to monster groups, and from those to drops
// and projectiles.
TEST_F(SampleData, DungeonsMonstersAndDrops) {
    for (const auto& dungeon : Table<Dungeon>().GetList()) {
        EXPECT_TRUE(Table<DungeonStatus>().Contains(dungeon->DungeonStatusId));
        EXPECT_GE(dungeon->Hierarchy, 1);
        // Band numbers start at 1, so the pair of dungeon id and 1 must exist for every dungeon.
        EXPECT_TRUE(Table<DungeonHierarchy>().Contains({dungeon->DungeonId, 1}));
        EXPECT_GE(Table<DungeonHierarchy>().GetLastNo(dungeon->DungeonId), 1);
        // Samples the first floor, two neighbouring floors and a distant one. Each must yield a
        // rarity row whose group is not empty.
        for (int floor : {1, 49, 50, 500}) {
            auto rarity = Table<DungeonDropRarity>().GetData(dungeon->DungeonId, floor);
            ASSERT_TRUE(rarity) << dungeon->DungeonId << " floor " << floor;
            EXPECT_FALSE(Table<DungeonDropRarityGroup>().GetDatas(rarity->DropRarityGroupId).empty());
        }
    }
    for (const auto& band : Table<DungeonHierarchy>().GetList()) {
        // Zero gets no exemption here, unlike effect ids: both enemy groups of a band must have
        // members.
        for (int group : {band->EnemyGroupId1, band->EnemyGroupId2}) {
            const auto members = Table<EnemyGroup>().GetList(group);
            EXPECT_FALSE(members.empty()) << group;
            for (const auto& m : members) EXPECT_TRUE(Table<Enemy>().Contains(m->EnemyId));
        }
        EXPECT_FALSE(Table<BossGroup>().GetList(band->BossGroupId).empty()) << band->BossGroupId;
        EXPECT_FALSE(Table<RareEnemyGroup>().GetList(band->RareEnemyGroupId).empty()) << band->RareEnemyGroupId;
    }
    auto dropGroupExists = [&](int group) { return !Table<DropEquipmentGroup>().GetDatas(group, 5).empty(); };
    for (const auto& row : Table<RareEnemyGroup>().GetList()) {
        EXPECT_TRUE(Table<RareEnemy>().Contains(row->RareEnemyId));
        EXPECT_TRUE(dropGroupExists(row->GetDropEquipmentGroupId()));
        EXPECT_EQ(row->GetEnemyType(), EnemyType::RareEnemy);
    }
    for (const auto& row : Table<BossGroup>().GetList()) {
        EXPECT_TRUE(Table<Boss>().Contains(row->BossId));
        EXPECT_TRUE(dropGroupExists(row->GetDropEquipmentGroupId()));
    }
    for (const auto& boss : Table<Boss>().GetList()) {
        for (int effect : {boss->EffectId1, boss->EffectId2})
            EXPECT_TRUE(effect == 0 || Table<Effect>().Contains(effect));
    }
    // The lookup sends every Kind except Weapon to Armor, so it cannot expose a wrong Kind by
    // itself. A row of a third kind whose id happens to exist in Armor would pass the first check
    // and fail the second.
    for (const auto& row : Table<DropEquipmentGroup>().GetList()) {
        const bool exists = row->Kind == KindInformation::Kind::Weapon ? Table<Weapon>().Contains(row->EquipmentId)
                                                                       : Table<Armor>().Contains(row->EquipmentId);
        EXPECT_TRUE(exists) << row->Id;
        EXPECT_TRUE(row->Kind == KindInformation::Kind::Weapon || row->Kind == KindInformation::Kind::Armor);
    }
    // NONE stands for no projectile and is accepted without a row; any other id must be in the
    // table.
    auto projectileOk = [&](ProjectileId id) { return id == ProjectileId::NONE || Table<Projectile>().Contains(id); };
    for (const auto& e : Table<Enemy>().GetList()) EXPECT_TRUE(projectileOk(e->ProjectileId)) << e->EnemyId;
    for (const auto& e : Table<RareEnemy>().GetList()) EXPECT_TRUE(projectileOk(e->ProjectileId));
    for (const auto& e : Table<Boss>().GetList()) EXPECT_TRUE(projectileOk(e->ProjectileId));
}

TEST_F(SampleData, VoicesAndSkits) {
    for (const auto& row : Table<VoiceCondition>().GetList()) {
        EXPECT_TRUE(Table<Voice>().Contains(row->VoiceId));
        EXPECT_TRUE(Table<VoiceActor>().Contains(row->VoiceActorId));
    }
    // Group ids are shared by several rows and are not looked up directly, so they are gathered
    // into sets first. The condition loop at the end depends on both sets being complete.
    std::set<int> casts;
    for (const auto& row : Table<VoiceActorGroup>().GetList()) {
        EXPECT_TRUE(Table<VoiceActor>().Contains(row->VoiceActorId));
        casts.insert(row->VoiceActorGroupId);
    }
    std::set<int> skitGroups;
    for (const auto& page : Table<Skit>().GetList()) {
        // Voice id 0 marks a page without a voice.
        EXPECT_TRUE(page->VoiceId == 0 || Table<Voice>().Contains(page->VoiceId)) << page->SkitId;
        skitGroups.insert(page->SkitGroupId);
    }
    // Each condition must name a skit group that has at least one page and a cast that has at
    // least one actor. UnitGroupId may only be 1 or 2.
    for (const auto& row : Table<SkitCondition>().GetList()) {
        EXPECT_TRUE(skitGroups.count(row->SkitGroupId)) << row->Id;
        EXPECT_TRUE(casts.count(row->VoiceActorGroupId)) << row->Id;
        EXPECT_TRUE(row->UnitGroupId == 1 || row->UnitGroupId == 2);
    }
}
