#pragma once
#include <optional>

#include "gameplay/events/Events.h"

namespace GameLogic {

// The logic event bus. For each event: subscribe (appends; a handler subscribed twice is
// called twice), unsubscribe (removes the most recent equal registration) and the raise
// operation named after the event, which calls the handlers at once, in subscription order.
// The character-killed event keeps its handlers in a plain list (unsubscribing removes every
// equal registration) and is raised either at once or queued for the per-frame delivery.
class IEventBus {
public:
    virtual ~IEventBus() = default;

    // Queued character kills are still being delivered.
    virtual bool ProcessingQueuedEvents() const = 0;

    virtual void SubscribeChallengeDungeon(const Events::ChallengeDungeon& handler) = 0;
    virtual void UnsubscribeChallengeDungeon(const Events::ChallengeDungeon& handler) = 0;
    virtual void ChallengeDungeon(int errorCode) = 0;

    virtual void SubscribeGameStateInitialized(const Events::GameStateInitialized& handler) = 0;
    virtual void UnsubscribeGameStateInitialized(const Events::GameStateInitialized& handler) = 0;
    virtual void GameStateInitialized() = 0;

    virtual void SubscribeGameplayLoadingStarted(const Events::GameplayLoadingStarted& handler) = 0;
    virtual void UnsubscribeGameplayLoadingStarted(const Events::GameplayLoadingStarted& handler) = 0;
    virtual void GameplayLoadingStarted(IActiveDungeon* activeDungeon) = 0;

    virtual void SubscribeGameplayStateChanged(const Events::GameplayStateChanged& handler) = 0;
    virtual void UnsubscribeGameplayStateChanged(const Events::GameplayStateChanged& handler) = 0;
    virtual void GameplayStateChanged(GameplayState previousState, GameplayState currentState) = 0;

    virtual void SubscribeGameplayStarted(const Events::GameplayStarted& handler) = 0;
    virtual void UnsubscribeGameplayStarted(const Events::GameplayStarted& handler) = 0;
    virtual void GameplayStarted(IActiveDungeon* activeDungeon) = 0;

    virtual void SubscribeGameplayEnded(const Events::GameplayEnded& handler) = 0;
    virtual void UnsubscribeGameplayEnded(const Events::GameplayEnded& handler) = 0;
    virtual void GameplayEnded(IActiveDungeon* activeDungeon) = 0;

    virtual void SubscribeResourcesGained(const Events::ResourcesGained& handler) = 0;
    virtual void UnsubscribeResourcesGained(const Events::ResourcesGained& handler) = 0;
    virtual void ResourcesGained(UserWallet* wallet, ResourceType resourceType, double amount, int bonusRate, std::optional<engine::Vector3> worldPt, bool isEnchantSkill) = 0;

    virtual void SubscribeEquipmentGained(const Events::EquipmentGained& handler) = 0;
    virtual void UnsubscribeEquipmentGained(const Events::EquipmentGained& handler) = 0;
    virtual void EquipmentGained(IUserEquipment* userEquipment) = 0;

    virtual void SubscribeRoomCompleted(const Events::RoomCompleted& handler) = 0;
    virtual void UnsubscribeRoomCompleted(const Events::RoomCompleted& handler) = 0;
    virtual void RoomCompleted(IRoom* room) = 0;

    virtual void SubscribeProjectileSpawned(const Events::ProjectileSpawned& handler) = 0;
    virtual void UnsubscribeProjectileSpawned(const Events::ProjectileSpawned& handler) = 0;
    virtual void ProjectileSpawned(ProjectileInstance* projectile) = 0;

    virtual void SubscribeProjectileCollided(const Events::ProjectileCollided& handler) = 0;
    virtual void UnsubscribeProjectileCollided(const Events::ProjectileCollided& handler) = 0;
    virtual void ProjectileCollided(ProjectileInstance* projectile, engine::Collider* collider) = 0;

    virtual void SubscribeProjectilePreDestroy(const Events::ProjectilePreDestroy& handler) = 0;
    virtual void UnsubscribeProjectilePreDestroy(const Events::ProjectilePreDestroy& handler) = 0;
    virtual void ProjectilePreDestroy(ProjectileInstance* projectile) = 0;

    virtual void SubscribePlayerCharacterSpawned(const Events::PlayerCharacterSpawned& handler) = 0;
    virtual void UnsubscribePlayerCharacterSpawned(const Events::PlayerCharacterSpawned& handler) = 0;
    virtual void PlayerCharacterSpawned(ICharacterInstance* character) = 0;

    virtual void SubscribeCharacterSpawnStarted(const Events::CharacterSpawnStarted& handler) = 0;
    virtual void UnsubscribeCharacterSpawnStarted(const Events::CharacterSpawnStarted& handler) = 0;
    virtual void CharacterSpawnStarted(ICharacterInstance* character) = 0;

    virtual void SubscribeCharacterSpawned(const Events::CharacterSpawned& handler) = 0;
    virtual void UnsubscribeCharacterSpawned(const Events::CharacterSpawned& handler) = 0;
    virtual void CharacterSpawned(ICharacterInstance* character) = 0;

    virtual void SubscribeCharacterPreDestroyed(const Events::CharacterPreDestroyed& handler) = 0;
    virtual void UnsubscribeCharacterPreDestroyed(const Events::CharacterPreDestroyed& handler) = 0;
    virtual void CharacterPreDestroyed(ICharacterInstance* character) = 0;

    virtual void SubscribeEquipped(const Events::Equipped& handler) = 0;
    virtual void UnsubscribeEquipped(const Events::Equipped& handler) = 0;
    virtual void Equipped(ICharacterInstance* character, IUserEquipment* equipment, IUserEquipment* replacedEquipment) = 0;

    virtual void SubscribeForceRemoveEquipped(const Events::ForceRemoveEquipped& handler) = 0;
    virtual void UnsubscribeForceRemoveEquipped(const Events::ForceRemoveEquipped& handler) = 0;
    virtual void ForceRemoveEquipped(bool forceRemove) = 0;

    virtual void SubscribeEquippedFromMyset(const Events::EquippedFromMyset& handler) = 0;
    virtual void UnsubscribeEquippedFromMyset(const Events::EquippedFromMyset& handler) = 0;
    virtual void EquippedFromMyset(IUserEquipment* equipment, IUserEquipment* replacedEquipment) = 0;

    virtual void SubscribeCharacterDealtDamage(const Events::CharacterDealtDamage& handler) = 0;
    virtual void UnsubscribeCharacterDealtDamage(const Events::CharacterDealtDamage& handler) = 0;
    virtual void CharacterDealtDamage(ICharacterInstance* character, ICharacterInstance* targetCharacter, engine::Vector3 worldPos, double amount) = 0;

    virtual void SubscribeCharacterExpGained(const Events::CharacterExpGained& handler) = 0;
    virtual void UnsubscribeCharacterExpGained(const Events::CharacterExpGained& handler) = 0;
    virtual void CharacterExpGained(ICharacterInstance* character, double amount, bool silent) = 0;

    virtual void SubscribeCharacterLeveledUpCharacter(const Events::CharacterLeveledUp& handler) = 0;
    virtual void UnsubscribeCharacterLeveledUpCharacter(const Events::CharacterLeveledUp& handler) = 0;
    virtual void CharacterLeveledUpCharacter(ICharacterInstance* character) = 0;

    virtual void SubscribeCharacterHpGained(const Events::CharacterHpGained& handler) = 0;
    virtual void UnsubscribeCharacterHpGained(const Events::CharacterHpGained& handler) = 0;
    virtual void CharacterHpGained(ICharacterInstance* character, double amount, bool silent) = 0;

    virtual void SubscribeCharacterTargetUpdated(const Events::CharacterTargetUpdated& handler) = 0;
    virtual void UnsubscribeCharacterTargetUpdated(const Events::CharacterTargetUpdated& handler) = 0;
    virtual void CharacterTargetUpdated(ICharacterInstance* character, ICharacterInstance* oldTarget) = 0;

    virtual void SubscribeCharacterMeleeAttackStarted(const Events::CharacterMeleeAttackStarted& handler) = 0;
    virtual void UnsubscribeCharacterMeleeAttackStarted(const Events::CharacterMeleeAttackStarted& handler) = 0;
    virtual void CharacterMeleeAttackStarted(ICharacterInstance* character, ICharacterInstance* targetCharacter) = 0;

    virtual void SubscribeCharacterMeleeAttackContact(const Events::CharacterMeleeAttackContact& handler) = 0;
    virtual void UnsubscribeCharacterMeleeAttackContact(const Events::CharacterMeleeAttackContact& handler) = 0;
    virtual void CharacterMeleeAttackContact(ICharacterInstance* character, engine::Vector3 contactWorldPt) = 0;

    virtual void SubscribeCharacterMeleeAttackEnded(const Events::CharacterMeleeAttackEnded& handler) = 0;
    virtual void UnsubscribeCharacterMeleeAttackEnded(const Events::CharacterMeleeAttackEnded& handler) = 0;
    virtual void CharacterMeleeAttackEnded(ICharacterInstance* character, ICharacterInstance* targetCharacter, engine::Vector3 contactWorldPt, int killCount) = 0;

    virtual void SubscribeCharacterRangedAttackStarted(const Events::CharacterRangedAttackStarted& handler) = 0;
    virtual void UnsubscribeCharacterRangedAttackStarted(const Events::CharacterRangedAttackStarted& handler) = 0;
    virtual void CharacterRangedAttackStarted(ICharacterInstance* character, engine::Vector3 targetWorldPt) = 0;

    virtual void SubscribeCharacterRangedAttackEnded(const Events::CharacterRangedAttackEnded& handler) = 0;
    virtual void UnsubscribeCharacterRangedAttackEnded(const Events::CharacterRangedAttackEnded& handler) = 0;
    virtual void CharacterRangedAttackEnded(ICharacterInstance* sourceCharacter, engine::Vector3 targetWorldPt, ProjectileInstance* projectile) = 0;

    virtual void SubscribeCharacterAttackStopped(const Events::CharacterAttackStopped& handler) = 0;
    virtual void UnsubscribeCharacterAttackStopped(const Events::CharacterAttackStopped& handler) = 0;
    virtual void CharacterAttackStopped(ICharacterInstance* character) = 0;

    virtual void SubscribeCharacterSkillStopped(const Events::CharacterSkillStopped& handler) = 0;
    virtual void UnsubscribeCharacterSkillStopped(const Events::CharacterSkillStopped& handler) = 0;
    virtual void CharacterSkillStopped(ICharacterInstance* character, SkillType skillType) = 0;

    virtual void SubscribeCharacterInterrupted(const Events::CharacterInterrupted& handler) = 0;
    virtual void UnsubscribeCharacterInterrupted(const Events::CharacterInterrupted& handler) = 0;
    virtual void CharacterInterrupted(ICharacterInstance* character, bool stopSkills) = 0;

    virtual void SubscribeCharacterSkillsChanged(const Events::CharacterSkillsChanged& handler) = 0;
    virtual void UnsubscribeCharacterSkillsChanged(const Events::CharacterSkillsChanged& handler) = 0;
    virtual void CharacterSkillsChanged(ICharacterInstance* character, SkillInstance* skillInstance, SkillInstance* oldSkillInstance) = 0;

    virtual void SubscribeUnlockActiveSkill(const Events::UnlockActiveSkill& handler) = 0;
    virtual void UnsubscribeUnlockActiveSkill(const Events::UnlockActiveSkill& handler) = 0;
    virtual void UnlockActiveSkill(int unitId, int activeSkillId) = 0;

    virtual void SubscribeResetActiveSkillAll(const Events::ResetActiveSkillAll& handler) = 0;
    virtual void UnsubscribeResetActiveSkillAll(const Events::ResetActiveSkillAll& handler) = 0;
    virtual void ResetActiveSkillAll(int unitId) = 0;

    virtual void SubscribeCharacterSkillUnAssign(const Events::CharacterSkillUnAssign& handler) = 0;
    virtual void UnsubscribeCharacterSkillUnAssign(const Events::CharacterSkillUnAssign& handler) = 0;
    virtual void CharacterSkillUnAssign(ICharacterInstance* character) = 0;

    virtual void SubscribeCharacterSkillActivated(const Events::CharacterSkillActivated& handler) = 0;
    virtual void UnsubscribeCharacterSkillActivated(const Events::CharacterSkillActivated& handler) = 0;
    virtual void CharacterSkillActivated(ICharacterInstance* character, SkillType skillType, float buildupTime, SkillExecutionStats* executionStats) = 0;

    virtual void SubscribeCharacterSkillBuildupCompleted(const Events::CharacterSkillBuildupCompleted& handler) = 0;
    virtual void UnsubscribeCharacterSkillBuildupCompleted(const Events::CharacterSkillBuildupCompleted& handler) = 0;
    virtual void CharacterSkillBuildupCompleted(ICharacterInstance* character, SkillType skillType, SkillExecutionStats* executionStats) = 0;

    virtual void SubscribeCharacterSkillExecutionMidpoint(const Events::CharacterSkillExecutionMidpoint& handler) = 0;
    virtual void UnsubscribeCharacterSkillExecutionMidpoint(const Events::CharacterSkillExecutionMidpoint& handler) = 0;
    virtual void CharacterSkillExecutionMidpoint(ICharacterInstance* character, SkillType skillType, SkillExecutionStats* executionStats) = 0;

    virtual void SubscribeCharacterSkillExecuted(const Events::CharacterSkillExecuted& handler) = 0;
    virtual void UnsubscribeCharacterSkillExecuted(const Events::CharacterSkillExecuted& handler) = 0;
    virtual void CharacterSkillExecuted(ICharacterInstance* character, SkillType skillType, SkillExecutionStats* executionStats) = 0;

    virtual void SubscribeCharacterSkillCooldownEnded(const Events::CharacterSkillCooldownEnded& handler) = 0;
    virtual void UnsubscribeCharacterSkillCooldownEnded(const Events::CharacterSkillCooldownEnded& handler) = 0;
    virtual void CharacterSkillCooldownEnded(ICharacterInstance* character, SkillType skillType) = 0;

    virtual void SubscribeBuffStarted(const Events::BuffStarted& handler) = 0;
    virtual void UnsubscribeBuffStarted(const Events::BuffStarted& handler) = 0;
    virtual void BuffStarted(ICharacterInstance* character, Buff* buff) = 0;

    virtual void SubscribeBuffPreEnd(const Events::BuffPreEnd& handler) = 0;
    virtual void UnsubscribeBuffPreEnd(const Events::BuffPreEnd& handler) = 0;
    virtual void BuffPreEnd(ICharacterInstance* character, Buff* buff) = 0;

    virtual void SubscribeBuffEnded(const Events::BuffEnded& handler) = 0;
    virtual void UnsubscribeBuffEnded(const Events::BuffEnded& handler) = 0;
    virtual void BuffEnded(ICharacterInstance* character, Buff* buff) = 0;

    virtual void SubscribeBuffRefreshed(const Events::BuffRefreshed& handler) = 0;
    virtual void UnsubscribeBuffRefreshed(const Events::BuffRefreshed& handler) = 0;
    virtual void BuffRefreshed(ICharacterInstance* character, Buff* buff) = 0;

    virtual void SubscribeStatusAilmentStarted(const Events::StatusAilmentStarted& handler) = 0;
    virtual void UnsubscribeStatusAilmentStarted(const Events::StatusAilmentStarted& handler) = 0;
    virtual void StatusAilmentStarted(ICharacterInstance* character, StatusAilment* statusAilment) = 0;

    virtual void SubscribeStatusAilmentEnded(const Events::StatusAilmentEnded& handler) = 0;
    virtual void UnsubscribeStatusAilmentEnded(const Events::StatusAilmentEnded& handler) = 0;
    virtual void StatusAilmentEnded(ICharacterInstance* character, StatusAilment* statusAilment) = 0;

    virtual void SubscribeCharacterStatusAilmentChanged(const Events::CharacterStatusAilmentChanged& handler) = 0;
    virtual void UnsubscribeCharacterStatusAilmentChanged(const Events::CharacterStatusAilmentChanged& handler) = 0;
    virtual void CharacterStatusAilmentChanged(ICharacterInstance* character, StatusAilmentType statusAilmentType) = 0;

    virtual void SubscribeRecoveryMedicineActivated(const Events::RecoveryMedicineActivated& handler) = 0;
    virtual void UnsubscribeRecoveryMedicineActivated(const Events::RecoveryMedicineActivated& handler) = 0;
    virtual void RecoveryMedicineActivated() = 0;

    virtual void SubscribeRecoveryMedicineBuildupCompleted(const Events::RecoveryMedicineBuildupCompleted& handler) = 0;
    virtual void UnsubscribeRecoveryMedicineBuildupCompleted(const Events::RecoveryMedicineBuildupCompleted& handler) = 0;
    virtual void RecoveryMedicineBuildupCompleted() = 0;

    virtual void SubscribeRecoveryMedicineExecuted(const Events::RecoveryMedicineExecuted& handler) = 0;
    virtual void UnsubscribeRecoveryMedicineExecuted(const Events::RecoveryMedicineExecuted& handler) = 0;
    virtual void RecoveryMedicineExecuted() = 0;

    virtual void SubscribeRecoveryMedicineStarted(const Events::RecoveryMedicineStarted& handler) = 0;
    virtual void UnsubscribeRecoveryMedicineStarted(const Events::RecoveryMedicineStarted& handler) = 0;
    virtual void RecoveryMedicineStarted() = 0;

    virtual void SubscribeRecoveryMedicineCooldownEnded(const Events::RecoveryMedicineCooldownEnded& handler) = 0;
    virtual void UnsubscribeRecoveryMedicineCooldownEnded(const Events::RecoveryMedicineCooldownEnded& handler) = 0;
    virtual void RecoveryMedicineCooldownEnded() = 0;

    virtual void SubscribeCharacterPreTeleport(const Events::CharacterPreTeleport& handler) = 0;
    virtual void UnsubscribeCharacterPreTeleport(const Events::CharacterPreTeleport& handler) = 0;
    virtual void CharacterPreTeleport(ICharacterInstance* character) = 0;

    virtual void SubscribeCharacterTeleported(const Events::CharacterTeleported& handler) = 0;
    virtual void UnsubscribeCharacterTeleported(const Events::CharacterTeleported& handler) = 0;
    virtual void CharacterTeleported(ICharacterInstance* character) = 0;

    virtual void SubscribeCharacterRevived(const Events::CharacterRevived& handler) = 0;
    virtual void UnsubscribeCharacterRevived(const Events::CharacterRevived& handler) = 0;
    virtual void CharacterRevived(ICharacterInstance* character) = 0;

    virtual void SubscribeCharacterKilled(const Events::CharacterKilled& handler) = 0;
    virtual void UnsubscribeCharacterKilled(const Events::CharacterKilled& handler) = 0;
    virtual void CharacterKilled_Direct(ICharacterInstance* target, ICharacterInstance* killer) = 0;
    virtual void CharacterKilled_Queued(ICharacterInstance* target, ICharacterInstance* killer) = 0;

    virtual void SubscribeMultikillBonusGranted(const Events::MultikillBonusGranted& handler) = 0;
    virtual void UnsubscribeMultikillBonusGranted(const Events::MultikillBonusGranted& handler) = 0;
    virtual void MultikillBonusGranted(IPlayer* player, int killCount, double coinAmount) = 0;

    virtual void SubscribeDungeonBoostSpawned(const Events::DungeonBoostSpawned& handler) = 0;
    virtual void UnsubscribeDungeonBoostSpawned(const Events::DungeonBoostSpawned& handler) = 0;
    virtual void DungeonBoostSpawned(IDungeonBoost* dungeonBoost) = 0;

    virtual void SubscribeDungeonBoostActivated(const Events::DungeonBoostActivated& handler) = 0;
    virtual void UnsubscribeDungeonBoostActivated(const Events::DungeonBoostActivated& handler) = 0;
    virtual void DungeonBoostActivated(IDungeonBoost* dungeonBoost, SkillType fromSkill) = 0;

    virtual void SubscribeDungeonBoostPreDestroy(const Events::DungeonBoostPreDestroy& handler) = 0;
    virtual void UnsubscribeDungeonBoostPreDestroy(const Events::DungeonBoostPreDestroy& handler) = 0;
    virtual void DungeonBoostPreDestroy(IDungeonBoost* dungeonBoost) = 0;

    virtual void SubscribeCharacterHordeSpawned(const Events::CharacterHordeSpawned& handler) = 0;
    virtual void UnsubscribeCharacterHordeSpawned(const Events::CharacterHordeSpawned& handler) = 0;
    virtual void CharacterHordeSpawned(const IRoom::Spawnpoint* spawnpoint, bool isBoss, bool isRareEnemy) = 0;

    virtual void SubscribeItemsUsed(const Events::ItemsUsed& handler) = 0;
    virtual void UnsubscribeItemsUsed(const Events::ItemsUsed& handler) = 0;
    virtual void ItemsUsed(ICharacterInstance* character, int itemId, int amount) = 0;

    virtual void SubscribeItemsGained(const Events::ItemsGained& handler) = 0;
    virtual void UnsubscribeItemsGained(const Events::ItemsGained& handler) = 0;
    virtual void ItemsGained(ICharacterInstance* character, int itemId, int amount) = 0;

    virtual void SubscribeRareEnemyTrainStarted(const Events::RareEnemyTrainStarted& handler) = 0;
    virtual void UnsubscribeRareEnemyTrainStarted(const Events::RareEnemyTrainStarted& handler) = 0;
    virtual void RareEnemyTrainStarted(int numCharges) = 0;

    virtual void SubscribeRareEnemyTrainEnded(const Events::RareEnemyTrainEnded& handler) = 0;
    virtual void UnsubscribeRareEnemyTrainEnded(const Events::RareEnemyTrainEnded& handler) = 0;
    virtual void RareEnemyTrainEnded(int numCharges) = 0;

    virtual void SubscribePlayerRetired(const Events::PlayerRetired& handler) = 0;
    virtual void UnsubscribePlayerRetired(const Events::PlayerRetired& handler) = 0;
    virtual void PlayerRetired(IPlayer* player, int retirementFloor, int startingFloor) = 0;

    virtual void SubscribeDropEquipmentStocked(const Events::DropEquipmentStocked& handler) = 0;
    virtual void UnsubscribeDropEquipmentStocked(const Events::DropEquipmentStocked& handler) = 0;
    virtual void DropEquipmentStocked(VisualBossRewardData* iRewardData, bool iRefreshImmediate) = 0;

    virtual void SubscribeDropEquipmentOpened(const Events::DropEquipmentOpened& handler) = 0;
    virtual void UnsubscribeDropEquipmentOpened(const Events::DropEquipmentOpened& handler) = 0;
    virtual void DropEquipmentOpened(VisualBossRewardData* iRewardData) = 0;

    virtual void SubscribeBackgroundRewardCalculated(const Events::BackgroundRewardCalculated& handler) = 0;
    virtual void UnsubscribeBackgroundRewardCalculated(const Events::BackgroundRewardCalculated& handler) = 0;
    virtual void BackgroundRewardCalculated(BackgroundRewardData* iBackgroundRewardData) = 0;
};

} // namespace GameLogic
