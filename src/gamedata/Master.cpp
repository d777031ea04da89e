/*
 * Creates the full set of master tables and fills them while a Master is constructed. One type
 * list drives two passes: the first puts a new object of each table into List, the second gets
 * each one back by its class and loads it from the given file store. The second pass depends on
 * the first being complete, because it dereferences the table it looked up without a null check.
 */
#include "gamedata/Master.h"

#include "app/context/Binder.h"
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
#include "gamedata/master/equipment/EquipmentReinforcementConstant.h"
#include "gamedata/master/equipment/GachaTicket.h"
#include "gamedata/master/GameString.h"
#include "gamedata/master/equipment/Item.h"
#include "gamedata/master/LimitSetting.h"
#include "gamedata/master/MissionSpecialUnlockItem.h"
#include "gamedata/master/skills/Projectile.h"
#include "gamedata/master/dungeon/RareEnemy.h"
#include "gamedata/master/dungeon/RareEnemyGroup.h"
#include "gamedata/master/Skit.h"
#include "gamedata/master/SkitCondition.h"
#include "gamedata/master/TwitterAccount.h"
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

namespace GameLogic {

namespace {

// The comma fold runs left to right, so the tables are appended in the order of the type
// arguments.
template <class... T> void AddTables(std::vector<std::unique_ptr<IMasterTable>>& list) {
    (list.push_back(std::make_unique<T>()), ...);
}

// The projectile table takes its rows from its data asset whatever the store.
template <class T> void LoadTable(T& table, App::ILocalFileSystem* files) {
    // The result of the load is ignored, so a table that reads nothing does not stop the ones
    // after it.
    if (files) {
        table.LoadLocalData(*files);
    } else if constexpr (std::is_same_v<T, Projectile>) {
        // Compiled for Projectile alone and run when there is no store; for the other types
        // nothing happens then, and they stay as constructed.
        table.Init();
    }
}

template <class... T> void LoadTables(const Master& master, App::ILocalFileSystem* files) {
    (LoadTable(*master.GetTable<T>(), files), ...);
}

// Both passes expand this one list, so a table named here is created and loaded, and one left out
// is neither. Each name needs its header included above.
#define GAMEDATA_MASTER_TABLES \
    Unit, UnitEquipmentGroup, UnitInitialMyset, UnitLevelStatus, Item, MissionSpecialUnlockItem, Weapon, Armor, \
        EquipmentReinforcementConstant, Effect, EffectGroup, EnchantSkill, EnchantSkillGroup, EquipmentEnchantSkill, \
        ActiveSkill, UnitSkillTree, ActiveSkillLevelStatus, Dungeon, DungeonStatus, DungeonHierarchy, Enemy, \
        EnemyGroup, RareEnemy, RareEnemyGroup, Boss, BossGroup, DungeonDropRarity, DungeonDropRarityGroup, \
        DropEquipmentGroup, GachaTicket, LimitSetting, TwitterAccount, Skit, SkitCondition, Projectile, Voice, \
        VoiceCondition, VoiceActor, VoiceActorGroup, GameString

} // namespace

// The locator's store may be null when none is registered; the tables are still created then.
Master::Master() : Master(App::Binder::LocalFileSystem()) {}

Master::Master(App::ILocalFileSystem* files) {
    AddTables<GAMEDATA_MASTER_TABLES>(List);
    LoadTables<GAMEDATA_MASTER_TABLES>(*this, files);
}

// List owns the tables, so they are destroyed with the master, through the virtual destructor of
// ITable.
Master::~Master() = default;

} // namespace GameLogic
