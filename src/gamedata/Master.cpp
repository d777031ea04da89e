#include "gamedata/Master.h"

#include "app/context/Binder.h"
#include "gamedata/master/ActiveSkill.h"
#include "gamedata/master/ActiveSkillLevelStatus.h"
#include "gamedata/master/Armor.h"
#include "gamedata/master/Boss.h"
#include "gamedata/master/BossGroup.h"
#include "gamedata/master/DropEquipmentGroup.h"
#include "gamedata/master/Dungeon.h"
#include "gamedata/master/DungeonDropRarity.h"
#include "gamedata/master/DungeonDropRarityGroup.h"
#include "gamedata/master/DungeonHierarchy.h"
#include "gamedata/master/DungeonStatus.h"
#include "gamedata/master/Effect.h"
#include "gamedata/master/EffectGroup.h"
#include "gamedata/master/EnchantSkill.h"
#include "gamedata/master/EnchantSkillGroup.h"
#include "gamedata/master/Enemy.h"
#include "gamedata/master/EnemyGroup.h"
#include "gamedata/master/EquipmentEnchantSkill.h"
#include "gamedata/master/EquipmentReinforcementConstant.h"
#include "gamedata/master/GachaTicket.h"
#include "gamedata/master/GameString.h"
#include "gamedata/master/Item.h"
#include "gamedata/master/LimitSetting.h"
#include "gamedata/master/MissionSpecialUnlockItem.h"
#include "gamedata/master/Projectile.h"
#include "gamedata/master/RareEnemy.h"
#include "gamedata/master/RareEnemyGroup.h"
#include "gamedata/master/Skit.h"
#include "gamedata/master/SkitCondition.h"
#include "gamedata/master/TwitterAccount.h"
#include "gamedata/master/Unit.h"
#include "gamedata/master/UnitEquipmentGroup.h"
#include "gamedata/master/UnitInitialMyset.h"
#include "gamedata/master/UnitLevelStatus.h"
#include "gamedata/master/UnitSkillTree.h"
#include "gamedata/master/Voice.h"
#include "gamedata/master/VoiceActor.h"
#include "gamedata/master/VoiceActorGroup.h"
#include "gamedata/master/VoiceCondition.h"
#include "gamedata/master/Weapon.h"

namespace GameLogic {

namespace {

template <class... T>
void AddTables(std::vector<std::unique_ptr<IMasterTable>>& list) {
    (list.push_back(std::make_unique<T>()), ...);
}

// The projectile table takes its rows from its data asset whatever the store.
template <class T>
void LoadTable(T& table, App::ILocalFileSystem* files) {
    if (files) {
        table.LoadLocalData(*files);
    } else if constexpr (std::is_same_v<T, Projectile>) {
        table.Init();
    }
}

template <class... T>
void LoadTables(const Master& master, App::ILocalFileSystem* files) {
    (LoadTable(*master.GetTable<T>(), files), ...);
}

#define GAMEDATA_MASTER_TABLES                                                                                    \
    Unit, UnitEquipmentGroup, UnitInitialMyset, UnitLevelStatus, Item, MissionSpecialUnlockItem, Weapon, Armor,  \
        EquipmentReinforcementConstant, Effect, EffectGroup, EnchantSkill, EnchantSkillGroup,                     \
        EquipmentEnchantSkill, ActiveSkill, UnitSkillTree, ActiveSkillLevelStatus, Dungeon, DungeonStatus,        \
        DungeonHierarchy, Enemy, EnemyGroup, RareEnemy, RareEnemyGroup, Boss, BossGroup, DungeonDropRarity,      \
        DungeonDropRarityGroup, DropEquipmentGroup, GachaTicket, LimitSetting, TwitterAccount, Skit,             \
        SkitCondition, Projectile, Voice, VoiceCondition, VoiceActor, VoiceActorGroup, GameString

} // namespace

Master::Master() : Master(App::Binder::LocalFileSystem()) {}

Master::Master(App::ILocalFileSystem* files) {
    AddTables<GAMEDATA_MASTER_TABLES>(List);
    LoadTables<GAMEDATA_MASTER_TABLES>(*this, files);
}

Master::~Master() = default;

} // namespace GameLogic
