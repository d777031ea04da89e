/*
 * Checks how CharacterResources turns the current run into a catalogue of character prototypes,
 * one per model key. Its constructor starts from the run's rows in the user data, goes from the
 * dungeon's bands to their monster groups and on to the monster rows, and also fills the pool
 * sizes in App::ConfigObjectPools. Those pool maps are static and outlive a test, so the fixture
 * seeds them with old entries and clears them at the end. Since the work is done in the
 * constructor, a test has to change the rows before it creates the catalogue.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/config/ConfigObjectPools.h"
#include "gamedata/master/dungeon/Boss.h"
#include "gamedata/master/dungeon/BossGroup.h"
#include "gamedata/master/dungeon/DungeonHierarchy.h"
#include "gamedata/master/dungeon/Enemy.h"
#include "gamedata/master/dungeon/EnemyGroup.h"
#include "gamedata/master/dungeon/RareEnemy.h"
#include "gamedata/master/dungeon/RareEnemyGroup.h"
#include "gamedata/run/CharacterResources.h"
#include "gamedata/stats/BossParameter.h"
#include "gamedata/stats/EnemyParameter.h"
#include "gamedata/stats/HeroTestSupport.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using Pools = App::ConfigObjectPools;

namespace {

// Dungeon 5 has two bands: minion groups 1 and 2, rare group 3 and boss group 4, then minion
// group 2 again and boss group 5. Group 1 holds minions 31 and 32, group 2 holds 32 and 34 (which
// has no row); the rare group holds 41 and 42, whose model is minion 31's; the boss groups hold
// 51, and 51 again with 52. Dungeon 6's band is never read.
class RunCatalogue : public hero_test::HeroStats {
protected:
    RunCatalogue() {
        // A group id of 0 matches no group row in these tables, so the second band of dungeon 5
        // adds only minion group 2 and boss group 5.
        AddMaster<DungeonHierarchy>(R"([
            {"Id":1,"DungeonId":5,"No":1,"EnemyGroupId1":1,"EnemyGroupId2":2,"EnemyGroupRate1":1,"EnemyGroupRate2":1,
             "BossGroupId":4,"RareEnemyGroupId":3,"BgId":1,"BgmId":1},
            {"Id":2,"DungeonId":6,"No":1,"EnemyGroupId1":9,"EnemyGroupId2":0,"EnemyGroupRate1":1,"EnemyGroupRate2":0,
             "BossGroupId":0,"RareEnemyGroupId":0,"BgId":1,"BgmId":1},
            {"Id":3,"DungeonId":5,"No":2,"EnemyGroupId1":2,"EnemyGroupId2":0,"EnemyGroupRate1":1,"EnemyGroupRate2":0,
             "BossGroupId":5,"RareEnemyGroupId":0,"BgId":2,"BgmId":1}])");
        AddMaster<EnemyGroup>(
            R"([{"Id":1,"GroupId":1,"EnemyId":31,"Weight":1},{"Id":2,"GroupId":1,"EnemyId":32,"Weight":1},
                                  {"Id":3,"GroupId":2,"EnemyId":32,"Weight":1},{"Id":4,"GroupId":2,"EnemyId":34,"Weight":1},
                                  {"Id":5,"GroupId":9,"EnemyId":39,"Weight":1}])");
        // The columns the three monster tables share, without the closing brace. Each use below
        // has to add the "}" itself, together with the comma or bracket that follows.
        const char* monster =
            R"("Description":"","Attribute":0,"ProjectileId":0,"WalkSpeed":0,"AttackSpeed":0,"AttackRange":0)";
        // Minion 39 has a complete row and belongs to dungeon 6's group 9. It would therefore turn
        // up as "Enemy/model_enemy_other" if the bands were not filtered by dungeon.
        AddMaster<Enemy>(std::string(R"([{"Id":1,"EnemyId":31,"Name":"Goblin","ResourceName":"goblin",)") + monster +
                         R"(},{"Id":2,"EnemyId":32,"Name":"Bug","ResourceName":"bug",)" + monster +
                         R"(},{"Id":3,"EnemyId":39,"Name":"Other","ResourceName":"other",)" + monster + "}]");
        AddMaster<RareEnemyGroup>(R"([{"Id":1,"GroupId":3,"RareEnemyId":41,"DropEquipmentGroupId":0,"Weight":1},
                                      {"Id":2,"GroupId":3,"RareEnemyId":42,"DropEquipmentGroupId":0,"Weight":1}])");
        AddMaster<RareEnemy>(std::string(R"([{"Id":1,"RareEnemyId":41,"Name":"Gold","ResourceName":"gold",)") +
                             monster + R"(},{"Id":2,"RareEnemyId":42,"Name":"Goblin king","ResourceName":"goblin",)" +
                             monster + "}]");
        AddMaster<BossGroup>(R"([{"Id":1,"No":1,"GroupId":4,"BossId":51,"DropEquipmentGroupId":0},
                                 {"Id":2,"No":1,"GroupId":5,"BossId":51,"DropEquipmentGroupId":0},
                                 {"Id":3,"No":2,"GroupId":5,"BossId":52,"DropEquipmentGroupId":0}])");
        AddMaster<Boss>(
            std::string(R"([{"Id":1,"BossId":51,"Name":"King","EffectId1":0,"EffectId2":0,"ResourceName":"king",)") +
            monster + R"(},{"Id":2,"BossId":52,"Name":"Queen","EffectId1":0,"EffectId2":0,"ResourceName":"queen",)" +
            monster + "}]");
        auto run = std::make_shared<UserDungeonEquipmentDefs::Data>();
        // The unit id picks the hero, expected under "Unit/model_tobble", and DungeonId 5 in the
        // challenge row below picks the bands.
        run->UnitId = 1;
        User().UserDungeonEquipments->AddData(run);
        // EXPECT and not ASSERT, because a fatal assertion returns from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(Import<UserChallengeDungeon>(R"({"Id":1,"DungeonId":5,"Floor":1,"MysetId":1,"IsChallenge":1})"));
        // Leftovers of an earlier run: neither key belongs to this hero or dungeon, so the tests
        // can see whether the old sizes are replaced or merely added to.
        Pools::PERSISTENT_CHARACTER_TEMPLATES = {{"Unit/model_fennit", 1}};
        Pools::PER_CHARACTER_TEMPLATES = {{"Enemy/model_enemy_old", 15}};
    }
    ~RunCatalogue() override {
        // The maps are static, so without this the sizes of this run would still be there for the
        // next test in the same process.
        Pools::PERSISTENT_CHARACTER_TEMPLATES.clear();
        Pools::PER_CHARACTER_TEMPLATES.clear();
    }
};

} // namespace

TEST_F(RunCatalogue, OnePrototypePerModelOfTheHeroAndTheDungeonsMonsters) {
    LogCapture log;
    // Created after the log capture, because the line about the minion without a row is logged
    // during construction.
    const CharacterResources catalogue;
    // The hero, minions 31 and 32, rare 41 (42 shares minion 31's model), bosses 51 and 52.
    EXPECT_EQ(catalogue.getNumResources(), 6);
    const auto hero = catalogue.getResource("Unit/model_tobble");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->Parameter->GetId(), 1);
    EXPECT_TRUE(dynamic_cast<UnitParameter*>(hero->Parameter.get()));

    const auto goblin = catalogue.getResource("Enemy/model_enemy_goblin");
    ASSERT_TRUE(goblin);
    ASSERT_TRUE(dynamic_cast<EnemyParameter*>(goblin->Parameter.get()));
    // Minion 31 and rare monster 42 share this key. Id 31 and an EnemyParameter show that the
    // minion came first; a rare monster's prototype would have no Parameter, like the gold one
    // below. Loading rare monsters before minions would break this.
    EXPECT_EQ(goblin->Parameter->GetId(), 31);
    EXPECT_EQ(catalogue.getResource("Enemy/model_enemy_bug")->Parameter->GetId(), 32);
    // A key that is not in the catalogue gives a null pointer, so callers have to test the result
    // before using it.
    EXPECT_FALSE(catalogue.getResource("Enemy/model_enemy_other"));
    // A rare monster's prototype has no stat provider of its own.
    const auto gold = catalogue.getResource("Enemy/model_enemy_gold");
    ASSERT_TRUE(gold);
    EXPECT_FALSE(gold->Parameter);
    const auto king = catalogue.getResource("Boss/model_boss_king");
    ASSERT_TRUE(king);
    EXPECT_TRUE(dynamic_cast<BossParameter*>(king->Parameter.get()));
    EXPECT_EQ(catalogue.getResource("Boss/model_boss_queen")->Parameter->GetId(), 52);
    EXPECT_FALSE(catalogue.getResource("Boss/model_boss_none"));

    // One key of each kind: hero, minion, rare monster and boss all get the same radius and
    // rotation speed.
    for (const char* key :
         {"Unit/model_tobble", "Enemy/model_enemy_goblin", "Enemy/model_enemy_gold", "Boss/model_boss_king"}) {
        EXPECT_FLOAT_EQ(catalogue.getResource(key)->Radius, 0.3f) << key;
        EXPECT_FLOAT_EQ(catalogue.getResource(key)->RotationSpeed, 10.0f) << key;
    }
    // Minion 34 has no row: left out, with a log line.
    EXPECT_TRUE(log.Contains("enemy 34"));
}

TEST_F(RunCatalogue, PoolSizesReplaceThoseOfTheLastRun) {
    // Not used by name below: creating it is what fills the pool maps.
    const CharacterResources catalogue;
    EXPECT_EQ(Pools::PERSISTENT_CHARACTER_TEMPLATES, (std::unordered_map<std::string, int>{{"Unit/model_tobble", 1}}));
    // Minions and rare monsters get 15 each, bosses 2, and the hero stands in the persistent map
    // with 1. The whole map is compared, so the old entry from the fixture would make the test
    // fail if it were still there.
    const std::unordered_map<std::string, int> perRun{{"Enemy/model_enemy_goblin", 15},
                                                      {"Enemy/model_enemy_bug", 15},
                                                      {"Enemy/model_enemy_gold", 15},
                                                      {"Boss/model_boss_king", 2},
                                                      {"Boss/model_boss_queen", 2}};
    EXPECT_EQ(Pools::PER_CHARACTER_TEMPLATES, perRun);
}

TEST_F(RunCatalogue, TheFirstPrototypeOfAKeyWins) {
    CharacterResources catalogue;
    const auto before = catalogue.getResource("Enemy/model_enemy_goblin");
    auto other = std::make_shared<Character>();
    catalogue.postProcess("Enemy/model_enemy_goblin", other);
    EXPECT_EQ(catalogue.getResource("Enemy/model_enemy_goblin"), before);
    // The refused character is left as it was: its radius stays 0 instead of the 0.3 that
    // catalogued prototypes have.
    EXPECT_FLOAT_EQ(other->Radius, 0.0f);
    // Loading the bosses again changes no prototype and no pool count.
    const auto king = catalogue.getResource("Boss/model_boss_king");
    // 7 serves as a marker. If loading the bosses again wrote the pool size anew, it would go back
    // to 2.
    Pools::PER_CHARACTER_TEMPLATES["Boss/model_boss_king"] = 7;
    catalogue.LoadBossData(5);
    EXPECT_EQ(catalogue.getResource("Boss/model_boss_king"), king);
    EXPECT_EQ(Pools::PER_CHARACTER_TEMPLATES.at("Boss/model_boss_king"), 7);
}

TEST_F(RunCatalogue, WithoutTheRunsRowsTheCatalogueIsEmptyWithLogLines) {
    // The fixture has already added both rows, so they are removed here, before the catalogue
    // reads them.
    User().UserDungeonEquipments->GetList().clear();
    User().UserChallengeDungeons->GetList().clear();
    LogCapture log;
    const CharacterResources catalogue;
    EXPECT_EQ(catalogue.getNumResources(), 0);
    // The old sizes are gone even though nothing was loaded in their place, so emptying the maps
    // does not depend on finding the run's rows.
    EXPECT_TRUE(Pools::PERSISTENT_CHARACTER_TEMPLATES.empty());
    EXPECT_TRUE(Pools::PER_CHARACTER_TEMPLATES.empty());
    // Both rows are gone, and two error lines are expected, so the first failure does not stop the
    // second lookup.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}
