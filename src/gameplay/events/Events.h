#pragma once
#include <optional>

#include "engine/Math.h"
#include "gamedata/master/skills/SkillType.h"
#include "gameplay/state/GameplayState.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/records/RunTypes.h"
#include "gameplay/records/StatusAilmentType.h"
#include "gameplay/events/EventHandler.h"

namespace GameLogic {

// The handler types of the logic events, one per event under the event's name (the level-up
// event's is CharacterLeveledUp). Point arguments are world positions.
class Events {
public:
    using ChallengeDungeon = EventHandler<int>;  // errorCode
    using GameStateInitialized = EventHandler<>;
    using GameplayLoadingStarted = EventHandler<IActiveDungeon*>;  // activeDungeon
    using GameplayStateChanged = EventHandler<GameplayState, GameplayState>;  // previousState, currentState
    using GameplayStarted = EventHandler<IActiveDungeon*>;  // activeDungeon
    using GameplayEnded = EventHandler<IActiveDungeon*>;  // activeDungeon
    using ResourcesGained = EventHandler<UserWallet*, ResourceType, double, int, std::optional<engine::Vector3>, bool>;  // wallet, resourceType, amount, bonusRate, worldPt, isEnchantSkill
    using EquipmentGained = EventHandler<IUserEquipment*>;  // userEquipment
    using RoomCompleted = EventHandler<IRoom*>;  // room
    using ProjectileSpawned = EventHandler<ProjectileInstance*>;  // projectile
    using ProjectileCollided = EventHandler<ProjectileInstance*, engine::Collider*>;  // projectile, collider
    using ProjectilePreDestroy = EventHandler<ProjectileInstance*>;  // projectile
    using PlayerCharacterSpawned = EventHandler<ICharacterInstance*>;  // character
    using CharacterSpawnStarted = EventHandler<ICharacterInstance*>;  // character
    using CharacterSpawned = EventHandler<ICharacterInstance*>;  // character
    using CharacterPreDestroyed = EventHandler<ICharacterInstance*>;  // character
    using Equipped = EventHandler<ICharacterInstance*, IUserEquipment*, IUserEquipment*>;  // character, equipment, replacedEquipment
    using ForceRemoveEquipped = EventHandler<bool>;  // forceRemove
    using EquippedFromMyset = EventHandler<IUserEquipment*, IUserEquipment*>;  // equipment, replacedEquipment
    using CharacterDealtDamage = EventHandler<ICharacterInstance*, ICharacterInstance*, engine::Vector3, double>;  // character, targetCharacter, worldPos, amount
    using CharacterExpGained = EventHandler<ICharacterInstance*, double, bool>;  // character, amount, silent
    using CharacterLeveledUp = EventHandler<ICharacterInstance*>;  // character
    using CharacterHpGained = EventHandler<ICharacterInstance*, double, bool>;  // character, amount, silent
    using CharacterTargetUpdated = EventHandler<ICharacterInstance*, ICharacterInstance*>;  // character, oldTarget
    using CharacterMeleeAttackStarted = EventHandler<ICharacterInstance*, ICharacterInstance*>;  // character, targetCharacter
    using CharacterMeleeAttackContact = EventHandler<ICharacterInstance*, engine::Vector3>;  // character, contactWorldPt
    using CharacterMeleeAttackEnded = EventHandler<ICharacterInstance*, ICharacterInstance*, engine::Vector3, int>;  // character, targetCharacter, contactWorldPt, killCount
    using CharacterRangedAttackStarted = EventHandler<ICharacterInstance*, engine::Vector3>;  // character, targetWorldPt
    using CharacterRangedAttackEnded = EventHandler<ICharacterInstance*, engine::Vector3, ProjectileInstance*>;  // sourceCharacter, targetWorldPt, projectile
    using CharacterAttackStopped = EventHandler<ICharacterInstance*>;  // character
    using CharacterSkillStopped = EventHandler<ICharacterInstance*, SkillType>;  // character, skillType
    using CharacterInterrupted = EventHandler<ICharacterInstance*, bool>;  // character, stopSkills
    using CharacterSkillsChanged = EventHandler<ICharacterInstance*, SkillInstance*, SkillInstance*>;  // character, skillInstance, oldSkillInstance
    using UnlockActiveSkill = EventHandler<int, int>;  // unitId, activeSkillId
    using ResetActiveSkillAll = EventHandler<int>;  // unitId
    using CharacterSkillUnAssign = EventHandler<ICharacterInstance*>;  // character
    using CharacterSkillActivated = EventHandler<ICharacterInstance*, SkillType, float, SkillExecutionStats*>;  // character, skillType, buildupTime, executionStats
    using CharacterSkillBuildupCompleted = EventHandler<ICharacterInstance*, SkillType, SkillExecutionStats*>;  // character, skillType, executionStats
    using CharacterSkillExecutionMidpoint = EventHandler<ICharacterInstance*, SkillType, SkillExecutionStats*>;  // character, skillType, executionStats
    using CharacterSkillExecuted = EventHandler<ICharacterInstance*, SkillType, SkillExecutionStats*>;  // character, skillType, executionStats
    using CharacterSkillCooldownEnded = EventHandler<ICharacterInstance*, SkillType>;  // character, skillType
    using BuffStarted = EventHandler<ICharacterInstance*, Buff*>;  // character, buff
    using BuffPreEnd = EventHandler<ICharacterInstance*, Buff*>;  // character, buff
    using BuffEnded = EventHandler<ICharacterInstance*, Buff*>;  // character, buff
    using BuffRefreshed = EventHandler<ICharacterInstance*, Buff*>;  // character, buff
    using StatusAilmentStarted = EventHandler<ICharacterInstance*, StatusAilment*>;  // character, statusAilment
    using StatusAilmentEnded = EventHandler<ICharacterInstance*, StatusAilment*>;  // character, statusAilment
    using CharacterStatusAilmentChanged = EventHandler<ICharacterInstance*, StatusAilmentType>;  // character, statusAilmentType
    using RecoveryMedicineActivated = EventHandler<>;
    using RecoveryMedicineBuildupCompleted = EventHandler<>;
    using RecoveryMedicineExecuted = EventHandler<>;
    using RecoveryMedicineStarted = EventHandler<>;
    using RecoveryMedicineCooldownEnded = EventHandler<>;
    using CharacterPreTeleport = EventHandler<ICharacterInstance*>;  // character
    using CharacterTeleported = EventHandler<ICharacterInstance*>;  // character
    using CharacterRevived = EventHandler<ICharacterInstance*>;  // character
    using CharacterKilled = EventHandler<ICharacterInstance*, ICharacterInstance*>;  // target, killer
    using MultikillBonusGranted = EventHandler<IPlayer*, int, double>;  // player, killCount, coinAmount
    using DungeonBoostSpawned = EventHandler<IDungeonBoost*>;  // dungeonBoost
    using DungeonBoostActivated = EventHandler<IDungeonBoost*, SkillType>;  // dungeonBoost, fromSkill
    using DungeonBoostPreDestroy = EventHandler<IDungeonBoost*>;  // dungeonBoost
    using CharacterHordeSpawned = EventHandler<const IRoom::Spawnpoint*, bool, bool>;  // spawnpoint, isBoss, isRareEnemy
    using ItemsUsed = EventHandler<ICharacterInstance*, int, int>;  // character, itemId, amount
    using ItemsGained = EventHandler<ICharacterInstance*, int, int>;  // character, itemId, amount
    using RareEnemyTrainStarted = EventHandler<int>;  // numCharges
    using RareEnemyTrainEnded = EventHandler<int>;  // numCharges
    using PlayerRetired = EventHandler<IPlayer*, int, int>;  // player, retirementFloor, startingFloor
    using DropEquipmentStocked = EventHandler<VisualBossRewardData*, bool>;  // iRewardData, iRefreshImmediate
    using DropEquipmentOpened = EventHandler<VisualBossRewardData*>;  // iRewardData
    using BackgroundRewardCalculated = EventHandler<BackgroundRewardData*>;  // iBackgroundRewardData
};

} // namespace GameLogic
