/*
 * Builds the catalogue of character prototypes for one run and sets the view pool sizes to match.
 * The constructor takes the hero's unit id and the dungeon id from the user tables. The monster
 * loaders walk from the dungeon's bands to group ids, from those to member ids, and from each id
 * to its master row. Each prototype then goes through postProcess, and monster models get a pool
 * size through AddPoolSize. The pool tables are shared static state that outlives the catalogue,
 * and both keep the first entry of a key, so the order of the loaders decides which one wins.
 */
#include "gamedata/run/CharacterResources.h"

#include <algorithm>
#include <vector>

#include "app/config/ConfigGameplay.h"
#include "app/config/ConfigObjectPools.h"
#include "engine/Log.h"
#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/UserData.h"
#include "gamedata/master/dungeon/Boss.h"
#include "gamedata/master/dungeon/BossGroup.h"
#include "gamedata/master/dungeon/DungeonHierarchy.h"
#include "gamedata/master/dungeon/Enemy.h"
#include "gamedata/master/dungeon/EnemyGroup.h"
#include "gamedata/master/dungeon/RareEnemy.h"
#include "gamedata/master/dungeon/RareEnemyGroup.h"
#include "gamedata/stats/BossParameter.h"
#include "gamedata/stats/EnemyParameter.h"
#include "gamedata/stats/UnitParameter.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"

namespace GameLogic {

namespace {

// An id of 0 means no entry and is skipped. The search through the list keeps the order of first
// appearance, which the callers rely on for which prototype comes first.
void AddOnce(std::vector<int32_t>& ids, int32_t id) {
    if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) {
        ids.push_back(id);
    }
}

// Null when no master is registered, so callers have to test the result before using it.
template <class TABLE> const TABLE* Table() {
    const Master* master = detail::RegisteredMaster();
    return master ? master->GetTable<TABLE>() : nullptr;
}

// The group ids that the dungeon's bands name in the field (or fields), in table order, once each.
template <class... FIELDS> std::vector<int32_t> BandGroupIds(int32_t dungeonId, FIELDS... fields) {
    std::vector<int32_t> ids;
    if (const auto* bands = Table<DungeonHierarchy>()) {
        // Each band adds its fields in the order given: bands with the groups (10, 0) and (10, 12)
        // yield 10, 12, as the zero and the second 10 are skipped.
        for (const auto& band : bands->GetList(dungeonId)) {
            (AddOnce(ids, (*band).*fields), ...);
        }
    }
    return ids;
}

// The member ids of the groups, group by group in table order, once each.
template <class GROUPS, class FIELD>
std::vector<int32_t> GroupMemberIds(const std::vector<int32_t>& groupIds, FIELD field) {
    // A member that appears in several groups is listed once, at its first place, so its prototype
    // is built only once.
    std::vector<int32_t> ids;
    if (const auto* groups = Table<GROUPS>()) {
        for (int32_t groupId : groupIds) {
            for (const auto& member : groups->GetList(groupId)) {
                AddOnce(ids, (*member).*field);
            }
        }
    }
    return ids;
}

void LogMissingRow(const char* kind, int32_t id) {
    engine::Log::Error(std::string("CharacterResources: a group names the ") + kind + " " + std::to_string(id) +
                       ", which has no master row; it is left out");
}

void AddPoolSize(const std::string& key, int count) {
    // try_emplace leaves an existing size alone, so a boss that shares its model with a minion
    // does not shrink the minion's pool.
    App::ConfigObjectPools::PER_CHARACTER_TEMPLATES.try_emplace(key, count);
}

} // namespace

// The two halves fail independently: without an equipment row the monsters are still loaded, and
// without a challenged dungeon the hero stays. The hero is registered first, so a monster with the
// same model key cannot replace its prototype.
CharacterResources::CharacterResources() {
    const UserData* user = detail::RegisteredUserData();
    const auto equipment = user && user->UserDungeonEquipments ? user->UserDungeonEquipments->GetData() : nullptr;
    if (equipment) {
        LoadUnitData(equipment->UnitId);
    } else {
        engine::Log::Error("CharacterResources: no equipment row of the run; the catalogue has no hero");
        // The pool tables are static, so the last run's hero would stay pooled if this were not
        // emptied here.
        App::ConfigObjectPools::PERSISTENT_CHARACTER_TEMPLATES.clear();
    }
    const auto challenge = user && user->UserChallengeDungeons ? user->UserChallengeDungeons->GetData() : nullptr;
    if (!challenge) {
        engine::Log::Error("CharacterResources: no challenged dungeon; the catalogue has no monsters");
        // LoadEnemyData, which normally empties this table, is not reached on this path.
        App::ConfigObjectPools::PER_CHARACTER_TEMPLATES.clear();
        return;
    }
    // The enemies have to come first, because their loader clears the per-run pool table that the
    // other two add to.
    LoadEnemyData(challenge->DungeonId);
    LoadRareEnemyData(challenge->DungeonId);
    LoadBossData(challenge->DungeonId);
}

void CharacterResources::postProcess(const std::string& key, std::shared_ptr<Character> prototype) {
    // A null prototype or a key already held is dropped without a log line, and the prototype
    // registered earlier keeps its provider.
    if (!prototype || containsResource(key)) {
        return;
    }
    prototype->Radius = CHARACTER_RADIUS;
    addResource(key, std::move(prototype));
}

void CharacterResources::LoadUnitData(int32_t unitId) {
    auto prototype = std::make_shared<Character>();
    auto parameter = std::make_shared<UnitParameter>(unitId);
    // The key is read before the provider is moved into the prototype, since the local pointer is
    // empty afterwards.
    const std::string key = parameter->GetResourceKey();
    prototype->Parameter = std::move(parameter);
    postProcess(key, std::move(prototype));
    // Assigning the whole map drops the hero of an earlier run, leaving one model with one object.
    App::ConfigObjectPools::PERSISTENT_CHARACTER_TEMPLATES = {{key, 1}};
}

void CharacterResources::LoadEnemyData(int32_t dungeonId) {
    const auto groupIds =
        BandGroupIds(dungeonId, &DungeonHierarchyDefs::Data::EnemyGroupId1, &DungeonHierarchyDefs::Data::EnemyGroupId2);
    const auto enemyIds = GroupMemberIds<EnemyGroup>(groupIds, &EnemyGroupDefs::Data::EnemyId);
    // A new per-run table: the monsters of an earlier run are not pooled in this one.
    App::ConfigObjectPools::PER_CHARACTER_TEMPLATES.clear();
    const Enemy* enemies = Table<Enemy>();
    for (int32_t id : enemyIds) {
        // A missing table is handled like a missing row: each id is logged and left out, and the
        // loop goes on.
        const auto row = enemies ? enemies->GetData(id) : nullptr;
        if (!row) {
            LogMissingRow("enemy", id);
            continue;
        }
        auto parameter = std::make_shared<EnemyParameter>();
        parameter->SetData(row);
        auto prototype = std::make_shared<Character>();
        prototype->Parameter = std::move(parameter);
        const std::string key = row->GetResourcePath();
        // Two enemies with the same model path share the first one's prototype, so that
        // prototype's provider describes only the first enemy.
        postProcess(key, std::move(prototype));
        AddPoolSize(key, App::ConfigGameplay::ENEMY_CACHE_OBJECT_COUNT);
    }
}

void CharacterResources::LoadRareEnemyData(int32_t dungeonId) {
    const auto groupIds = BandGroupIds(dungeonId, &DungeonHierarchyDefs::Data::RareEnemyGroupId);
    const auto rareIds = GroupMemberIds<RareEnemyGroup>(groupIds, &RareEnemyGroupDefs::Data::RareEnemyId);
    const RareEnemy* rares = Table<RareEnemy>();
    for (int32_t id : rareIds) {
        const auto row = rares ? rares->GetData(id) : nullptr;
        if (!row) {
            LogMissingRow("rare enemy", id);
            continue;
        }
        const std::string key = row->GetResourcePath();
        // Skipping here keeps a minion's prototype, with its provider, and its pool size when a
        // rare enemy uses the same model.
        if (containsResource(key)) {
            continue;
        }
        // The Parameter stays null, so until a provider is set this prototype reports level 0 and
        // no projectile.
        postProcess(key, std::make_shared<Character>());
        AddPoolSize(key, App::ConfigGameplay::ENEMY_CACHE_OBJECT_COUNT);
    }
}

void CharacterResources::LoadBossData(int32_t dungeonId) {
    const auto groupIds = BandGroupIds(dungeonId, &DungeonHierarchyDefs::Data::BossGroupId);
    const auto bossIds = GroupMemberIds<BossGroup>(groupIds, &BossGroupDefs::Data::BossId);
    const Boss* bosses = Table<Boss>();
    for (int32_t id : bossIds) {
        const auto row = bosses ? bosses->GetData(id) : nullptr;
        if (!row) {
            LogMissingRow("boss", id);
            continue;
        }
        auto parameter = std::make_shared<BossParameter>();
        parameter->SetData(row);
        auto prototype = std::make_shared<Character>();
        prototype->Parameter = std::move(parameter);
        const std::string key = row->GetResourcePath();
        // Bosses have no check for a held key of their own: postProcess drops a second prototype,
        // while the pool size below is still added if the model has none yet.
        postProcess(key, std::move(prototype));
        AddPoolSize(key, App::ConfigGameplay::BOSS_CACHE_OBJECT_COUNT);
    }
}

} // namespace GameLogic
