#pragma once

// The logic events, in slot order: the one list the handler types (Events), the interface
// (IEventBus) and the bus (EventBus) are written from. Each entry names the event, its handler
// type in Events (the event's own name, but for the level-up event's), its parameters and the
// same parameters as arguments. The kinds:
// - EVENT: the handlers are called at once, in subscription order;
// - REFRESH_EVENT: the same, after the run-equipment rows refresh their active skills;
// - KILL_EVENT: the character kill, raised at once (_Direct) or queued for the per-frame
//   delivery (_Queued).
// Types the entries name come from Events.h, which includes this list.
// A table, aligned by hand.
// clang-format off
#define GAMELOGIC_EVENTS(EVENT, REFRESH_EVENT, KILL_EVENT) \
    EVENT(ChallengeDungeon, ChallengeDungeon, (int errorCode), (errorCode)) \
    EVENT(GameStateInitialized, GameStateInitialized, (), ()) \
    EVENT(GameplayLoadingStarted, GameplayLoadingStarted, (IActiveDungeon* activeDungeon), (activeDungeon)) \
    EVENT(GameplayStateChanged, GameplayStateChanged, \
          (GameplayState previousState, GameplayState currentState), \
          (previousState, currentState)) \
    EVENT(GameplayStarted, GameplayStarted, (IActiveDungeon* activeDungeon), (activeDungeon)) \
    EVENT(GameplayEnded, GameplayEnded, (IActiveDungeon* activeDungeon), (activeDungeon)) \
    EVENT(ResourcesGained, ResourcesGained, \
          (UserWallet* wallet, ResourceType resourceType, double amount, int bonusRate, \
           std::optional<engine::Vector3> worldPt, bool isEnchantSkill), \
          (wallet, resourceType, amount, bonusRate, worldPt, isEnchantSkill)) \
    EVENT(EquipmentGained, EquipmentGained, (IUserEquipment* userEquipment), (userEquipment)) \
    EVENT(RoomCompleted, RoomCompleted, (IRoom* room), (room)) \
    EVENT(ProjectileSpawned, ProjectileSpawned, (ProjectileInstance* projectile), (projectile)) \
    EVENT(ProjectileCollided, ProjectileCollided, \
          (ProjectileInstance* projectile, engine::Collider* collider), \
          (projectile, collider)) \
    EVENT(ProjectilePreDestroy, ProjectilePreDestroy, (ProjectileInstance* projectile), (projectile)) \
    EVENT(PlayerCharacterSpawned, PlayerCharacterSpawned, (ICharacterInstance* character), (character)) \
    EVENT(CharacterSpawnStarted, CharacterSpawnStarted, (ICharacterInstance* character), (character)) \
    EVENT(CharacterSpawned, CharacterSpawned, (ICharacterInstance* character), (character)) \
    EVENT(CharacterPreDestroyed, CharacterPreDestroyed, (ICharacterInstance* character), (character)) \
    EVENT(Equipped, Equipped, \
          (ICharacterInstance* character, IUserEquipment* equipment, IUserEquipment* replacedEquipment), \
          (character, equipment, replacedEquipment)) \
    EVENT(ForceRemoveEquipped, ForceRemoveEquipped, (bool forceRemove), (forceRemove)) \
    EVENT(EquippedFromMyset, EquippedFromMyset, \
          (IUserEquipment* equipment, IUserEquipment* replacedEquipment), \
          (equipment, replacedEquipment)) \
    EVENT(CharacterDealtDamage, CharacterDealtDamage, \
          (ICharacterInstance* character, ICharacterInstance* targetCharacter, \
           engine::Vector3 worldPos, double amount), \
          (character, targetCharacter, worldPos, amount)) \
    EVENT(CharacterExpGained, CharacterExpGained, \
          (ICharacterInstance* character, double amount, bool silent), \
          (character, amount, silent)) \
    EVENT(CharacterLeveledUpCharacter, CharacterLeveledUp, (ICharacterInstance* character), (character)) \
    EVENT(CharacterHpGained, CharacterHpGained, \
          (ICharacterInstance* character, double amount, bool silent), \
          (character, amount, silent)) \
    EVENT(CharacterTargetUpdated, CharacterTargetUpdated, \
          (ICharacterInstance* character, ICharacterInstance* oldTarget), \
          (character, oldTarget)) \
    EVENT(CharacterMeleeAttackStarted, CharacterMeleeAttackStarted, \
          (ICharacterInstance* character, ICharacterInstance* targetCharacter), \
          (character, targetCharacter)) \
    EVENT(CharacterMeleeAttackContact, CharacterMeleeAttackContact, \
          (ICharacterInstance* character, engine::Vector3 contactWorldPt), \
          (character, contactWorldPt)) \
    EVENT(CharacterMeleeAttackEnded, CharacterMeleeAttackEnded, \
          (ICharacterInstance* character, ICharacterInstance* targetCharacter, \
           engine::Vector3 contactWorldPt, int killCount), \
          (character, targetCharacter, contactWorldPt, killCount)) \
    EVENT(CharacterRangedAttackStarted, CharacterRangedAttackStarted, \
          (ICharacterInstance* character, engine::Vector3 targetWorldPt), \
          (character, targetWorldPt)) \
    EVENT(CharacterRangedAttackEnded, CharacterRangedAttackEnded, \
          (ICharacterInstance* sourceCharacter, engine::Vector3 targetWorldPt, ProjectileInstance* projectile), \
          (sourceCharacter, targetWorldPt, projectile)) \
    EVENT(CharacterAttackStopped, CharacterAttackStopped, (ICharacterInstance* character), (character)) \
    EVENT(CharacterSkillStopped, CharacterSkillStopped, \
          (ICharacterInstance* character, SkillType skillType), \
          (character, skillType)) \
    EVENT(CharacterInterrupted, CharacterInterrupted, \
          (ICharacterInstance* character, bool stopSkills), \
          (character, stopSkills)) \
    EVENT(CharacterSkillsChanged, CharacterSkillsChanged, \
          (ICharacterInstance* character, SkillInstance* skillInstance, SkillInstance* oldSkillInstance), \
          (character, skillInstance, oldSkillInstance)) \
    REFRESH_EVENT(UnlockActiveSkill, UnlockActiveSkill, (int unitId, int activeSkillId), (unitId, activeSkillId)) \
    REFRESH_EVENT(ResetActiveSkillAll, ResetActiveSkillAll, (int unitId), (unitId)) \
    REFRESH_EVENT(CharacterSkillUnAssign, CharacterSkillUnAssign, (ICharacterInstance* character), (character)) \
    EVENT(CharacterSkillActivated, CharacterSkillActivated, \
          (ICharacterInstance* character, SkillType skillType, float buildupTime, \
           SkillExecutionStats* executionStats), \
          (character, skillType, buildupTime, executionStats)) \
    EVENT(CharacterSkillBuildupCompleted, CharacterSkillBuildupCompleted, \
          (ICharacterInstance* character, SkillType skillType, SkillExecutionStats* executionStats), \
          (character, skillType, executionStats)) \
    EVENT(CharacterSkillExecutionMidpoint, CharacterSkillExecutionMidpoint, \
          (ICharacterInstance* character, SkillType skillType, SkillExecutionStats* executionStats), \
          (character, skillType, executionStats)) \
    EVENT(CharacterSkillExecuted, CharacterSkillExecuted, \
          (ICharacterInstance* character, SkillType skillType, SkillExecutionStats* executionStats), \
          (character, skillType, executionStats)) \
    EVENT(CharacterSkillCooldownEnded, CharacterSkillCooldownEnded, \
          (ICharacterInstance* character, SkillType skillType), \
          (character, skillType)) \
    EVENT(BuffStarted, BuffStarted, (ICharacterInstance* character, Buff* buff), (character, buff)) \
    EVENT(BuffPreEnd, BuffPreEnd, (ICharacterInstance* character, Buff* buff), (character, buff)) \
    EVENT(BuffEnded, BuffEnded, (ICharacterInstance* character, Buff* buff), (character, buff)) \
    EVENT(BuffRefreshed, BuffRefreshed, (ICharacterInstance* character, Buff* buff), (character, buff)) \
    EVENT(StatusAilmentStarted, StatusAilmentStarted, \
          (ICharacterInstance* character, StatusAilment* statusAilment), \
          (character, statusAilment)) \
    EVENT(StatusAilmentEnded, StatusAilmentEnded, \
          (ICharacterInstance* character, StatusAilment* statusAilment), \
          (character, statusAilment)) \
    EVENT(CharacterStatusAilmentChanged, CharacterStatusAilmentChanged, \
          (ICharacterInstance* character, StatusAilmentType statusAilmentType), \
          (character, statusAilmentType)) \
    EVENT(RecoveryMedicineActivated, RecoveryMedicineActivated, (), ()) \
    EVENT(RecoveryMedicineBuildupCompleted, RecoveryMedicineBuildupCompleted, (), ()) \
    EVENT(RecoveryMedicineExecuted, RecoveryMedicineExecuted, (), ()) \
    EVENT(RecoveryMedicineStarted, RecoveryMedicineStarted, (), ()) \
    EVENT(RecoveryMedicineCooldownEnded, RecoveryMedicineCooldownEnded, (), ()) \
    EVENT(CharacterPreTeleport, CharacterPreTeleport, (ICharacterInstance* character), (character)) \
    EVENT(CharacterTeleported, CharacterTeleported, (ICharacterInstance* character), (character)) \
    EVENT(CharacterRevived, CharacterRevived, (ICharacterInstance* character), (character)) \
    KILL_EVENT(CharacterKilled, CharacterKilled, \
          (ICharacterInstance* target, ICharacterInstance* killer), \
          (target, killer)) \
    EVENT(MultikillBonusGranted, MultikillBonusGranted, \
          (IPlayer* player, int killCount, double coinAmount), \
          (player, killCount, coinAmount)) \
    EVENT(DungeonBoostSpawned, DungeonBoostSpawned, (IDungeonBoost* dungeonBoost), (dungeonBoost)) \
    EVENT(DungeonBoostActivated, DungeonBoostActivated, \
          (IDungeonBoost* dungeonBoost, SkillType fromSkill), \
          (dungeonBoost, fromSkill)) \
    EVENT(DungeonBoostPreDestroy, DungeonBoostPreDestroy, (IDungeonBoost* dungeonBoost), (dungeonBoost)) \
    EVENT(CharacterHordeSpawned, CharacterHordeSpawned, \
          (const IRoom::Spawnpoint* spawnpoint, bool isBoss, bool isRareEnemy), \
          (spawnpoint, isBoss, isRareEnemy)) \
    EVENT(ItemsUsed, ItemsUsed, \
          (ICharacterInstance* character, int itemId, int amount), \
          (character, itemId, amount)) \
    EVENT(ItemsGained, ItemsGained, \
          (ICharacterInstance* character, int itemId, int amount), \
          (character, itemId, amount)) \
    EVENT(RareEnemyTrainStarted, RareEnemyTrainStarted, (int numCharges), (numCharges)) \
    EVENT(RareEnemyTrainEnded, RareEnemyTrainEnded, (int numCharges), (numCharges)) \
    EVENT(PlayerRetired, PlayerRetired, \
          (IPlayer* player, int retirementFloor, int startingFloor), \
          (player, retirementFloor, startingFloor)) \
    EVENT(DropEquipmentStocked, DropEquipmentStocked, \
          (VisualBossRewardData* iRewardData, bool iRefreshImmediate), \
          (iRewardData, iRefreshImmediate)) \
    EVENT(DropEquipmentOpened, DropEquipmentOpened, (VisualBossRewardData* iRewardData), (iRewardData)) \
    EVENT(BackgroundRewardCalculated, BackgroundRewardCalculated, \
          (BackgroundRewardData* iBackgroundRewardData), \
          (iBackgroundRewardData))
// clang-format on
