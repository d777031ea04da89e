#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "gameplay/events/EventHandlers.h"
#include "gameplay/events/IEventBus.h"
#include "gameplay/events/IStopwatch.h"
#include "gameplay/events/QueuedEventData.h"
#include "gameplay/events/QueuedEventHandlers.h"

namespace GameLogic {

// The logic event bus: one for the whole application, a component on an object kept across
// scene loads. Every event is delivered synchronously, except that a character kill may be
// queued; queued kills are delivered by a per-frame routine (running while the bus is enabled)
// that stops calling handlers for the frame once more than MS_PER_FRAME_LIMIT whole
// milliseconds have passed, and goes on with the next handler in the next frame.
class EventBus final : public engine::Component, public IEventBus {
public:
    static constexpr int64_t MS_PER_FRAME_LIMIT = 2;

    using CharacterKilledHandlers = App::QueuedEventHandlers<Events::CharacterKilled>;

    // A queued kill: the bus's live kill-handler list, the killed character and the killer.
    class QueuedEvent_CharacterKilled final : public App::QueuedEventData<Events::CharacterKilled> {
    public:
        QueuedEvent_CharacterKilled(CharacterKilledHandlers* handlers, ICharacterInstance* target, ICharacterInstance* killer)
            : QueuedEventData(handlers), Param1(target), Param2(killer) {}
        void dispatch(const Events::CharacterKilled& handler) const override { handler(Param1, Param2); }

        ICharacterInstance* Param1;
        ICharacterInstance* Param2;
    };

    EventBus();
    ~EventBus() override;

    // The stopwatch that measures a frame's delivery (the monotonic clock unless replaced).
    void SetFrameStopwatch(std::shared_ptr<IStopwatch> stopwatch);

    bool ProcessingQueuedEvents() const override { return m_processingQueuedEvents; }
    size_t QueuedEventCount() const { return m_queuedEvents.size(); }
    const CharacterKilledHandlers& CharacterKilledHandlerList() const { return m_onCharacterKilledHandlers; }

    void SubscribeChallengeDungeon(const Events::ChallengeDungeon& handler) override { OnChallengeDungeon.Subscribe(handler); }
    void UnsubscribeChallengeDungeon(const Events::ChallengeDungeon& handler) override { OnChallengeDungeon.Unsubscribe(handler); }
    void ChallengeDungeon(int errorCode) override { OnChallengeDungeon.Raise(errorCode); }
    void SubscribeGameStateInitialized(const Events::GameStateInitialized& handler) override { OnGameStateInitialized.Subscribe(handler); }
    void UnsubscribeGameStateInitialized(const Events::GameStateInitialized& handler) override { OnGameStateInitialized.Unsubscribe(handler); }
    void GameStateInitialized() override { OnGameStateInitialized.Raise(); }
    void SubscribeGameplayLoadingStarted(const Events::GameplayLoadingStarted& handler) override { OnGameplayLoadingStarted.Subscribe(handler); }
    void UnsubscribeGameplayLoadingStarted(const Events::GameplayLoadingStarted& handler) override { OnGameplayLoadingStarted.Unsubscribe(handler); }
    void GameplayLoadingStarted(IActiveDungeon* activeDungeon) override { OnGameplayLoadingStarted.Raise(activeDungeon); }
    void SubscribeGameplayStateChanged(const Events::GameplayStateChanged& handler) override { OnGameplayStateChanged.Subscribe(handler); }
    void UnsubscribeGameplayStateChanged(const Events::GameplayStateChanged& handler) override { OnGameplayStateChanged.Unsubscribe(handler); }
    void GameplayStateChanged(GameplayState previousState, GameplayState currentState) override { OnGameplayStateChanged.Raise(previousState, currentState); }
    void SubscribeGameplayStarted(const Events::GameplayStarted& handler) override { OnGameplayStarted.Subscribe(handler); }
    void UnsubscribeGameplayStarted(const Events::GameplayStarted& handler) override { OnGameplayStarted.Unsubscribe(handler); }
    void GameplayStarted(IActiveDungeon* activeDungeon) override { OnGameplayStarted.Raise(activeDungeon); }
    void SubscribeGameplayEnded(const Events::GameplayEnded& handler) override { OnGameplayEnded.Subscribe(handler); }
    void UnsubscribeGameplayEnded(const Events::GameplayEnded& handler) override { OnGameplayEnded.Unsubscribe(handler); }
    void GameplayEnded(IActiveDungeon* activeDungeon) override { OnGameplayEnded.Raise(activeDungeon); }
    void SubscribeResourcesGained(const Events::ResourcesGained& handler) override { OnResourcesGained.Subscribe(handler); }
    void UnsubscribeResourcesGained(const Events::ResourcesGained& handler) override { OnResourcesGained.Unsubscribe(handler); }
    void ResourcesGained(UserWallet* wallet, ResourceType resourceType, double amount, int bonusRate, std::optional<engine::Vector3> worldPt, bool isEnchantSkill) override { OnResourcesGained.Raise(wallet, resourceType, amount, bonusRate, worldPt, isEnchantSkill); }
    void SubscribeEquipmentGained(const Events::EquipmentGained& handler) override { OnEquipmentGained.Subscribe(handler); }
    void UnsubscribeEquipmentGained(const Events::EquipmentGained& handler) override { OnEquipmentGained.Unsubscribe(handler); }
    void EquipmentGained(IUserEquipment* userEquipment) override { OnEquipmentGained.Raise(userEquipment); }
    void SubscribeRoomCompleted(const Events::RoomCompleted& handler) override { OnRoomCompleted.Subscribe(handler); }
    void UnsubscribeRoomCompleted(const Events::RoomCompleted& handler) override { OnRoomCompleted.Unsubscribe(handler); }
    void RoomCompleted(IRoom* room) override { OnRoomCompleted.Raise(room); }
    void SubscribeProjectileSpawned(const Events::ProjectileSpawned& handler) override { OnProjectileSpawned.Subscribe(handler); }
    void UnsubscribeProjectileSpawned(const Events::ProjectileSpawned& handler) override { OnProjectileSpawned.Unsubscribe(handler); }
    void ProjectileSpawned(ProjectileInstance* projectile) override { OnProjectileSpawned.Raise(projectile); }
    void SubscribeProjectileCollided(const Events::ProjectileCollided& handler) override { OnProjectileCollided.Subscribe(handler); }
    void UnsubscribeProjectileCollided(const Events::ProjectileCollided& handler) override { OnProjectileCollided.Unsubscribe(handler); }
    void ProjectileCollided(ProjectileInstance* projectile, engine::Collider* collider) override { OnProjectileCollided.Raise(projectile, collider); }
    void SubscribeProjectilePreDestroy(const Events::ProjectilePreDestroy& handler) override { OnProjectilePreDestroy.Subscribe(handler); }
    void UnsubscribeProjectilePreDestroy(const Events::ProjectilePreDestroy& handler) override { OnProjectilePreDestroy.Unsubscribe(handler); }
    void ProjectilePreDestroy(ProjectileInstance* projectile) override { OnProjectilePreDestroy.Raise(projectile); }
    void SubscribePlayerCharacterSpawned(const Events::PlayerCharacterSpawned& handler) override { OnPlayerCharacterSpawned.Subscribe(handler); }
    void UnsubscribePlayerCharacterSpawned(const Events::PlayerCharacterSpawned& handler) override { OnPlayerCharacterSpawned.Unsubscribe(handler); }
    void PlayerCharacterSpawned(ICharacterInstance* character) override { OnPlayerCharacterSpawned.Raise(character); }
    void SubscribeCharacterSpawnStarted(const Events::CharacterSpawnStarted& handler) override { OnCharacterSpawnStarted.Subscribe(handler); }
    void UnsubscribeCharacterSpawnStarted(const Events::CharacterSpawnStarted& handler) override { OnCharacterSpawnStarted.Unsubscribe(handler); }
    void CharacterSpawnStarted(ICharacterInstance* character) override { OnCharacterSpawnStarted.Raise(character); }
    void SubscribeCharacterSpawned(const Events::CharacterSpawned& handler) override { OnCharacterSpawned.Subscribe(handler); }
    void UnsubscribeCharacterSpawned(const Events::CharacterSpawned& handler) override { OnCharacterSpawned.Unsubscribe(handler); }
    void CharacterSpawned(ICharacterInstance* character) override { OnCharacterSpawned.Raise(character); }
    void SubscribeCharacterPreDestroyed(const Events::CharacterPreDestroyed& handler) override { OnCharacterPreDestroyed.Subscribe(handler); }
    void UnsubscribeCharacterPreDestroyed(const Events::CharacterPreDestroyed& handler) override { OnCharacterPreDestroyed.Unsubscribe(handler); }
    void CharacterPreDestroyed(ICharacterInstance* character) override { OnCharacterPreDestroyed.Raise(character); }
    void SubscribeEquipped(const Events::Equipped& handler) override { OnEquipped.Subscribe(handler); }
    void UnsubscribeEquipped(const Events::Equipped& handler) override { OnEquipped.Unsubscribe(handler); }
    void Equipped(ICharacterInstance* character, IUserEquipment* equipment, IUserEquipment* replacedEquipment) override { OnEquipped.Raise(character, equipment, replacedEquipment); }
    void SubscribeForceRemoveEquipped(const Events::ForceRemoveEquipped& handler) override { OnForceRemoveEquipped.Subscribe(handler); }
    void UnsubscribeForceRemoveEquipped(const Events::ForceRemoveEquipped& handler) override { OnForceRemoveEquipped.Unsubscribe(handler); }
    void ForceRemoveEquipped(bool forceRemove) override { OnForceRemoveEquipped.Raise(forceRemove); }
    void SubscribeEquippedFromMyset(const Events::EquippedFromMyset& handler) override { OnEquippedFromMyset.Subscribe(handler); }
    void UnsubscribeEquippedFromMyset(const Events::EquippedFromMyset& handler) override { OnEquippedFromMyset.Unsubscribe(handler); }
    void EquippedFromMyset(IUserEquipment* equipment, IUserEquipment* replacedEquipment) override { OnEquippedFromMyset.Raise(equipment, replacedEquipment); }
    void SubscribeCharacterDealtDamage(const Events::CharacterDealtDamage& handler) override { OnCharacterDealtDamage.Subscribe(handler); }
    void UnsubscribeCharacterDealtDamage(const Events::CharacterDealtDamage& handler) override { OnCharacterDealtDamage.Unsubscribe(handler); }
    void CharacterDealtDamage(ICharacterInstance* character, ICharacterInstance* targetCharacter, engine::Vector3 worldPos, double amount) override { OnCharacterDealtDamage.Raise(character, targetCharacter, worldPos, amount); }
    void SubscribeCharacterExpGained(const Events::CharacterExpGained& handler) override { OnCharacterExpGained.Subscribe(handler); }
    void UnsubscribeCharacterExpGained(const Events::CharacterExpGained& handler) override { OnCharacterExpGained.Unsubscribe(handler); }
    void CharacterExpGained(ICharacterInstance* character, double amount, bool silent) override { OnCharacterExpGained.Raise(character, amount, silent); }
    void SubscribeCharacterLeveledUpCharacter(const Events::CharacterLeveledUp& handler) override { OnCharacterLeveledUpCharacter.Subscribe(handler); }
    void UnsubscribeCharacterLeveledUpCharacter(const Events::CharacterLeveledUp& handler) override { OnCharacterLeveledUpCharacter.Unsubscribe(handler); }
    void CharacterLeveledUpCharacter(ICharacterInstance* character) override { OnCharacterLeveledUpCharacter.Raise(character); }
    void SubscribeCharacterHpGained(const Events::CharacterHpGained& handler) override { OnCharacterHpGained.Subscribe(handler); }
    void UnsubscribeCharacterHpGained(const Events::CharacterHpGained& handler) override { OnCharacterHpGained.Unsubscribe(handler); }
    void CharacterHpGained(ICharacterInstance* character, double amount, bool silent) override { OnCharacterHpGained.Raise(character, amount, silent); }
    void SubscribeCharacterTargetUpdated(const Events::CharacterTargetUpdated& handler) override { OnCharacterTargetUpdated.Subscribe(handler); }
    void UnsubscribeCharacterTargetUpdated(const Events::CharacterTargetUpdated& handler) override { OnCharacterTargetUpdated.Unsubscribe(handler); }
    void CharacterTargetUpdated(ICharacterInstance* character, ICharacterInstance* oldTarget) override { OnCharacterTargetUpdated.Raise(character, oldTarget); }
    void SubscribeCharacterMeleeAttackStarted(const Events::CharacterMeleeAttackStarted& handler) override { OnCharacterMeleeAttackStarted.Subscribe(handler); }
    void UnsubscribeCharacterMeleeAttackStarted(const Events::CharacterMeleeAttackStarted& handler) override { OnCharacterMeleeAttackStarted.Unsubscribe(handler); }
    void CharacterMeleeAttackStarted(ICharacterInstance* character, ICharacterInstance* targetCharacter) override { OnCharacterMeleeAttackStarted.Raise(character, targetCharacter); }
    void SubscribeCharacterMeleeAttackContact(const Events::CharacterMeleeAttackContact& handler) override { OnCharacterMeleeAttackContact.Subscribe(handler); }
    void UnsubscribeCharacterMeleeAttackContact(const Events::CharacterMeleeAttackContact& handler) override { OnCharacterMeleeAttackContact.Unsubscribe(handler); }
    void CharacterMeleeAttackContact(ICharacterInstance* character, engine::Vector3 contactWorldPt) override { OnCharacterMeleeAttackContact.Raise(character, contactWorldPt); }
    void SubscribeCharacterMeleeAttackEnded(const Events::CharacterMeleeAttackEnded& handler) override { OnCharacterMeleeAttackEnded.Subscribe(handler); }
    void UnsubscribeCharacterMeleeAttackEnded(const Events::CharacterMeleeAttackEnded& handler) override { OnCharacterMeleeAttackEnded.Unsubscribe(handler); }
    void CharacterMeleeAttackEnded(ICharacterInstance* character, ICharacterInstance* targetCharacter, engine::Vector3 contactWorldPt, int killCount) override { OnCharacterMeleeAttackEnded.Raise(character, targetCharacter, contactWorldPt, killCount); }
    void SubscribeCharacterRangedAttackStarted(const Events::CharacterRangedAttackStarted& handler) override { OnCharacterRangedAttackStarted.Subscribe(handler); }
    void UnsubscribeCharacterRangedAttackStarted(const Events::CharacterRangedAttackStarted& handler) override { OnCharacterRangedAttackStarted.Unsubscribe(handler); }
    void CharacterRangedAttackStarted(ICharacterInstance* character, engine::Vector3 targetWorldPt) override { OnCharacterRangedAttackStarted.Raise(character, targetWorldPt); }
    void SubscribeCharacterRangedAttackEnded(const Events::CharacterRangedAttackEnded& handler) override { OnCharacterRangedAttackEnded.Subscribe(handler); }
    void UnsubscribeCharacterRangedAttackEnded(const Events::CharacterRangedAttackEnded& handler) override { OnCharacterRangedAttackEnded.Unsubscribe(handler); }
    void CharacterRangedAttackEnded(ICharacterInstance* sourceCharacter, engine::Vector3 targetWorldPt, ProjectileInstance* projectile) override { OnCharacterRangedAttackEnded.Raise(sourceCharacter, targetWorldPt, projectile); }
    void SubscribeCharacterAttackStopped(const Events::CharacterAttackStopped& handler) override { OnCharacterAttackStopped.Subscribe(handler); }
    void UnsubscribeCharacterAttackStopped(const Events::CharacterAttackStopped& handler) override { OnCharacterAttackStopped.Unsubscribe(handler); }
    void CharacterAttackStopped(ICharacterInstance* character) override { OnCharacterAttackStopped.Raise(character); }
    void SubscribeCharacterSkillStopped(const Events::CharacterSkillStopped& handler) override { OnCharacterSkillStopped.Subscribe(handler); }
    void UnsubscribeCharacterSkillStopped(const Events::CharacterSkillStopped& handler) override { OnCharacterSkillStopped.Unsubscribe(handler); }
    void CharacterSkillStopped(ICharacterInstance* character, SkillType skillType) override { OnCharacterSkillStopped.Raise(character, skillType); }
    void SubscribeCharacterInterrupted(const Events::CharacterInterrupted& handler) override { OnCharacterInterrupted.Subscribe(handler); }
    void UnsubscribeCharacterInterrupted(const Events::CharacterInterrupted& handler) override { OnCharacterInterrupted.Unsubscribe(handler); }
    void CharacterInterrupted(ICharacterInstance* character, bool stopSkills) override { OnCharacterInterrupted.Raise(character, stopSkills); }
    void SubscribeCharacterSkillsChanged(const Events::CharacterSkillsChanged& handler) override { OnCharacterSkillsChanged.Subscribe(handler); }
    void UnsubscribeCharacterSkillsChanged(const Events::CharacterSkillsChanged& handler) override { OnCharacterSkillsChanged.Unsubscribe(handler); }
    void CharacterSkillsChanged(ICharacterInstance* character, SkillInstance* skillInstance, SkillInstance* oldSkillInstance) override { OnCharacterSkillsChanged.Raise(character, skillInstance, oldSkillInstance); }
    void SubscribeUnlockActiveSkill(const Events::UnlockActiveSkill& handler) override { OnUnlockActiveSkill.Subscribe(handler); }
    void UnsubscribeUnlockActiveSkill(const Events::UnlockActiveSkill& handler) override { OnUnlockActiveSkill.Unsubscribe(handler); }
    void UnlockActiveSkill(int unitId, int activeSkillId) override;
    void SubscribeResetActiveSkillAll(const Events::ResetActiveSkillAll& handler) override { OnResetActiveSkillAll.Subscribe(handler); }
    void UnsubscribeResetActiveSkillAll(const Events::ResetActiveSkillAll& handler) override { OnResetActiveSkillAll.Unsubscribe(handler); }
    void ResetActiveSkillAll(int unitId) override;
    void SubscribeCharacterSkillUnAssign(const Events::CharacterSkillUnAssign& handler) override { OnCharacterSkillUnAssign.Subscribe(handler); }
    void UnsubscribeCharacterSkillUnAssign(const Events::CharacterSkillUnAssign& handler) override { OnCharacterSkillUnAssign.Unsubscribe(handler); }
    void CharacterSkillUnAssign(ICharacterInstance* character) override;
    void SubscribeCharacterSkillActivated(const Events::CharacterSkillActivated& handler) override { OnCharacterSkillActivated.Subscribe(handler); }
    void UnsubscribeCharacterSkillActivated(const Events::CharacterSkillActivated& handler) override { OnCharacterSkillActivated.Unsubscribe(handler); }
    void CharacterSkillActivated(ICharacterInstance* character, SkillType skillType, float buildupTime, SkillExecutionStats* executionStats) override { OnCharacterSkillActivated.Raise(character, skillType, buildupTime, executionStats); }
    void SubscribeCharacterSkillBuildupCompleted(const Events::CharacterSkillBuildupCompleted& handler) override { OnCharacterSkillBuildupCompleted.Subscribe(handler); }
    void UnsubscribeCharacterSkillBuildupCompleted(const Events::CharacterSkillBuildupCompleted& handler) override { OnCharacterSkillBuildupCompleted.Unsubscribe(handler); }
    void CharacterSkillBuildupCompleted(ICharacterInstance* character, SkillType skillType, SkillExecutionStats* executionStats) override { OnCharacterSkillBuildupCompleted.Raise(character, skillType, executionStats); }
    void SubscribeCharacterSkillExecutionMidpoint(const Events::CharacterSkillExecutionMidpoint& handler) override { OnCharacterSkillExecutionMidpoint.Subscribe(handler); }
    void UnsubscribeCharacterSkillExecutionMidpoint(const Events::CharacterSkillExecutionMidpoint& handler) override { OnCharacterSkillExecutionMidpoint.Unsubscribe(handler); }
    void CharacterSkillExecutionMidpoint(ICharacterInstance* character, SkillType skillType, SkillExecutionStats* executionStats) override { OnCharacterSkillExecutionMidpoint.Raise(character, skillType, executionStats); }
    void SubscribeCharacterSkillExecuted(const Events::CharacterSkillExecuted& handler) override { OnCharacterSkillExecuted.Subscribe(handler); }
    void UnsubscribeCharacterSkillExecuted(const Events::CharacterSkillExecuted& handler) override { OnCharacterSkillExecuted.Unsubscribe(handler); }
    void CharacterSkillExecuted(ICharacterInstance* character, SkillType skillType, SkillExecutionStats* executionStats) override { OnCharacterSkillExecuted.Raise(character, skillType, executionStats); }
    void SubscribeCharacterSkillCooldownEnded(const Events::CharacterSkillCooldownEnded& handler) override { OnCharacterSkillCooldownEnded.Subscribe(handler); }
    void UnsubscribeCharacterSkillCooldownEnded(const Events::CharacterSkillCooldownEnded& handler) override { OnCharacterSkillCooldownEnded.Unsubscribe(handler); }
    void CharacterSkillCooldownEnded(ICharacterInstance* character, SkillType skillType) override { OnCharacterSkillCooldownEnded.Raise(character, skillType); }
    void SubscribeBuffStarted(const Events::BuffStarted& handler) override { OnBuffStarted.Subscribe(handler); }
    void UnsubscribeBuffStarted(const Events::BuffStarted& handler) override { OnBuffStarted.Unsubscribe(handler); }
    void BuffStarted(ICharacterInstance* character, Buff* buff) override { OnBuffStarted.Raise(character, buff); }
    void SubscribeBuffPreEnd(const Events::BuffPreEnd& handler) override { OnBuffPreEnd.Subscribe(handler); }
    void UnsubscribeBuffPreEnd(const Events::BuffPreEnd& handler) override { OnBuffPreEnd.Unsubscribe(handler); }
    void BuffPreEnd(ICharacterInstance* character, Buff* buff) override { OnBuffPreEnd.Raise(character, buff); }
    void SubscribeBuffEnded(const Events::BuffEnded& handler) override { OnBuffEnded.Subscribe(handler); }
    void UnsubscribeBuffEnded(const Events::BuffEnded& handler) override { OnBuffEnded.Unsubscribe(handler); }
    void BuffEnded(ICharacterInstance* character, Buff* buff) override { OnBuffEnded.Raise(character, buff); }
    void SubscribeBuffRefreshed(const Events::BuffRefreshed& handler) override { OnBuffRefreshed.Subscribe(handler); }
    void UnsubscribeBuffRefreshed(const Events::BuffRefreshed& handler) override { OnBuffRefreshed.Unsubscribe(handler); }
    void BuffRefreshed(ICharacterInstance* character, Buff* buff) override { OnBuffRefreshed.Raise(character, buff); }
    void SubscribeStatusAilmentStarted(const Events::StatusAilmentStarted& handler) override { OnStatusAilmentStarted.Subscribe(handler); }
    void UnsubscribeStatusAilmentStarted(const Events::StatusAilmentStarted& handler) override { OnStatusAilmentStarted.Unsubscribe(handler); }
    void StatusAilmentStarted(ICharacterInstance* character, StatusAilment* statusAilment) override { OnStatusAilmentStarted.Raise(character, statusAilment); }
    void SubscribeStatusAilmentEnded(const Events::StatusAilmentEnded& handler) override { OnStatusAilmentEnded.Subscribe(handler); }
    void UnsubscribeStatusAilmentEnded(const Events::StatusAilmentEnded& handler) override { OnStatusAilmentEnded.Unsubscribe(handler); }
    void StatusAilmentEnded(ICharacterInstance* character, StatusAilment* statusAilment) override { OnStatusAilmentEnded.Raise(character, statusAilment); }
    void SubscribeCharacterStatusAilmentChanged(const Events::CharacterStatusAilmentChanged& handler) override { OnCharacterStatusAilmentChanged.Subscribe(handler); }
    void UnsubscribeCharacterStatusAilmentChanged(const Events::CharacterStatusAilmentChanged& handler) override { OnCharacterStatusAilmentChanged.Unsubscribe(handler); }
    void CharacterStatusAilmentChanged(ICharacterInstance* character, StatusAilmentType statusAilmentType) override { OnCharacterStatusAilmentChanged.Raise(character, statusAilmentType); }
    void SubscribeRecoveryMedicineActivated(const Events::RecoveryMedicineActivated& handler) override { OnRecoveryMedicineActivated.Subscribe(handler); }
    void UnsubscribeRecoveryMedicineActivated(const Events::RecoveryMedicineActivated& handler) override { OnRecoveryMedicineActivated.Unsubscribe(handler); }
    void RecoveryMedicineActivated() override { OnRecoveryMedicineActivated.Raise(); }
    void SubscribeRecoveryMedicineBuildupCompleted(const Events::RecoveryMedicineBuildupCompleted& handler) override { OnRecoveryMedicineBuildupCompleted.Subscribe(handler); }
    void UnsubscribeRecoveryMedicineBuildupCompleted(const Events::RecoveryMedicineBuildupCompleted& handler) override { OnRecoveryMedicineBuildupCompleted.Unsubscribe(handler); }
    void RecoveryMedicineBuildupCompleted() override { OnRecoveryMedicineBuildupCompleted.Raise(); }
    void SubscribeRecoveryMedicineExecuted(const Events::RecoveryMedicineExecuted& handler) override { OnRecoveryMedicineExecuted.Subscribe(handler); }
    void UnsubscribeRecoveryMedicineExecuted(const Events::RecoveryMedicineExecuted& handler) override { OnRecoveryMedicineExecuted.Unsubscribe(handler); }
    void RecoveryMedicineExecuted() override { OnRecoveryMedicineExecuted.Raise(); }
    void SubscribeRecoveryMedicineStarted(const Events::RecoveryMedicineStarted& handler) override { OnRecoveryMedicineStarted.Subscribe(handler); }
    void UnsubscribeRecoveryMedicineStarted(const Events::RecoveryMedicineStarted& handler) override { OnRecoveryMedicineStarted.Unsubscribe(handler); }
    void RecoveryMedicineStarted() override { OnRecoveryMedicineStarted.Raise(); }
    void SubscribeRecoveryMedicineCooldownEnded(const Events::RecoveryMedicineCooldownEnded& handler) override { OnRecoveryMedicineCooldownEnded.Subscribe(handler); }
    void UnsubscribeRecoveryMedicineCooldownEnded(const Events::RecoveryMedicineCooldownEnded& handler) override { OnRecoveryMedicineCooldownEnded.Unsubscribe(handler); }
    void RecoveryMedicineCooldownEnded() override { OnRecoveryMedicineCooldownEnded.Raise(); }
    void SubscribeCharacterPreTeleport(const Events::CharacterPreTeleport& handler) override { OnCharacterPreTeleport.Subscribe(handler); }
    void UnsubscribeCharacterPreTeleport(const Events::CharacterPreTeleport& handler) override { OnCharacterPreTeleport.Unsubscribe(handler); }
    void CharacterPreTeleport(ICharacterInstance* character) override { OnCharacterPreTeleport.Raise(character); }
    void SubscribeCharacterTeleported(const Events::CharacterTeleported& handler) override { OnCharacterTeleported.Subscribe(handler); }
    void UnsubscribeCharacterTeleported(const Events::CharacterTeleported& handler) override { OnCharacterTeleported.Unsubscribe(handler); }
    void CharacterTeleported(ICharacterInstance* character) override { OnCharacterTeleported.Raise(character); }
    void SubscribeCharacterRevived(const Events::CharacterRevived& handler) override { OnCharacterRevived.Subscribe(handler); }
    void UnsubscribeCharacterRevived(const Events::CharacterRevived& handler) override { OnCharacterRevived.Unsubscribe(handler); }
    void CharacterRevived(ICharacterInstance* character) override { OnCharacterRevived.Raise(character); }
    void SubscribeCharacterKilled(const Events::CharacterKilled& handler) override { m_onCharacterKilledHandlers.Register(handler); }
    void UnsubscribeCharacterKilled(const Events::CharacterKilled& handler) override { m_onCharacterKilledHandlers.Unregister(handler); }
    void CharacterKilled_Direct(ICharacterInstance* target, ICharacterInstance* killer) override;
    void CharacterKilled_Queued(ICharacterInstance* target, ICharacterInstance* killer) override;
    void SubscribeMultikillBonusGranted(const Events::MultikillBonusGranted& handler) override { OnMultikillBonusGranted.Subscribe(handler); }
    void UnsubscribeMultikillBonusGranted(const Events::MultikillBonusGranted& handler) override { OnMultikillBonusGranted.Unsubscribe(handler); }
    void MultikillBonusGranted(IPlayer* player, int killCount, double coinAmount) override { OnMultikillBonusGranted.Raise(player, killCount, coinAmount); }
    void SubscribeDungeonBoostSpawned(const Events::DungeonBoostSpawned& handler) override { OnDungeonBoostSpawned.Subscribe(handler); }
    void UnsubscribeDungeonBoostSpawned(const Events::DungeonBoostSpawned& handler) override { OnDungeonBoostSpawned.Unsubscribe(handler); }
    void DungeonBoostSpawned(IDungeonBoost* dungeonBoost) override { OnDungeonBoostSpawned.Raise(dungeonBoost); }
    void SubscribeDungeonBoostActivated(const Events::DungeonBoostActivated& handler) override { OnDungeonBoostActivated.Subscribe(handler); }
    void UnsubscribeDungeonBoostActivated(const Events::DungeonBoostActivated& handler) override { OnDungeonBoostActivated.Unsubscribe(handler); }
    void DungeonBoostActivated(IDungeonBoost* dungeonBoost, SkillType fromSkill) override { OnDungeonBoostActivated.Raise(dungeonBoost, fromSkill); }
    void SubscribeDungeonBoostPreDestroy(const Events::DungeonBoostPreDestroy& handler) override { OnDungeonBoostPreDestroy.Subscribe(handler); }
    void UnsubscribeDungeonBoostPreDestroy(const Events::DungeonBoostPreDestroy& handler) override { OnDungeonBoostPreDestroy.Unsubscribe(handler); }
    void DungeonBoostPreDestroy(IDungeonBoost* dungeonBoost) override { OnDungeonBoostPreDestroy.Raise(dungeonBoost); }
    void SubscribeCharacterHordeSpawned(const Events::CharacterHordeSpawned& handler) override { OnCharacterHordeSpawned.Subscribe(handler); }
    void UnsubscribeCharacterHordeSpawned(const Events::CharacterHordeSpawned& handler) override { OnCharacterHordeSpawned.Unsubscribe(handler); }
    void CharacterHordeSpawned(const IRoom::Spawnpoint* spawnpoint, bool isBoss, bool isRareEnemy) override { OnCharacterHordeSpawned.Raise(spawnpoint, isBoss, isRareEnemy); }
    void SubscribeItemsUsed(const Events::ItemsUsed& handler) override { OnItemsUsed.Subscribe(handler); }
    void UnsubscribeItemsUsed(const Events::ItemsUsed& handler) override { OnItemsUsed.Unsubscribe(handler); }
    void ItemsUsed(ICharacterInstance* character, int itemId, int amount) override { OnItemsUsed.Raise(character, itemId, amount); }
    void SubscribeItemsGained(const Events::ItemsGained& handler) override { OnItemsGained.Subscribe(handler); }
    void UnsubscribeItemsGained(const Events::ItemsGained& handler) override { OnItemsGained.Unsubscribe(handler); }
    void ItemsGained(ICharacterInstance* character, int itemId, int amount) override { OnItemsGained.Raise(character, itemId, amount); }
    void SubscribeRareEnemyTrainStarted(const Events::RareEnemyTrainStarted& handler) override { OnRareEnemyTrainStarted.Subscribe(handler); }
    void UnsubscribeRareEnemyTrainStarted(const Events::RareEnemyTrainStarted& handler) override { OnRareEnemyTrainStarted.Unsubscribe(handler); }
    void RareEnemyTrainStarted(int numCharges) override { OnRareEnemyTrainStarted.Raise(numCharges); }
    void SubscribeRareEnemyTrainEnded(const Events::RareEnemyTrainEnded& handler) override { OnRareEnemyTrainEnded.Subscribe(handler); }
    void UnsubscribeRareEnemyTrainEnded(const Events::RareEnemyTrainEnded& handler) override { OnRareEnemyTrainEnded.Unsubscribe(handler); }
    void RareEnemyTrainEnded(int numCharges) override { OnRareEnemyTrainEnded.Raise(numCharges); }
    void SubscribePlayerRetired(const Events::PlayerRetired& handler) override { OnPlayerRetired.Subscribe(handler); }
    void UnsubscribePlayerRetired(const Events::PlayerRetired& handler) override { OnPlayerRetired.Unsubscribe(handler); }
    void PlayerRetired(IPlayer* player, int retirementFloor, int startingFloor) override { OnPlayerRetired.Raise(player, retirementFloor, startingFloor); }
    void SubscribeDropEquipmentStocked(const Events::DropEquipmentStocked& handler) override { OnDropEquipmentStocked.Subscribe(handler); }
    void UnsubscribeDropEquipmentStocked(const Events::DropEquipmentStocked& handler) override { OnDropEquipmentStocked.Unsubscribe(handler); }
    void DropEquipmentStocked(VisualBossRewardData* iRewardData, bool iRefreshImmediate) override { OnDropEquipmentStocked.Raise(iRewardData, iRefreshImmediate); }
    void SubscribeDropEquipmentOpened(const Events::DropEquipmentOpened& handler) override { OnDropEquipmentOpened.Subscribe(handler); }
    void UnsubscribeDropEquipmentOpened(const Events::DropEquipmentOpened& handler) override { OnDropEquipmentOpened.Unsubscribe(handler); }
    void DropEquipmentOpened(VisualBossRewardData* iRewardData) override { OnDropEquipmentOpened.Raise(iRewardData); }
    void SubscribeBackgroundRewardCalculated(const Events::BackgroundRewardCalculated& handler) override { OnBackgroundRewardCalculated.Subscribe(handler); }
    void UnsubscribeBackgroundRewardCalculated(const Events::BackgroundRewardCalculated& handler) override { OnBackgroundRewardCalculated.Unsubscribe(handler); }
    void BackgroundRewardCalculated(BackgroundRewardData* iBackgroundRewardData) override { OnBackgroundRewardCalculated.Raise(iBackgroundRewardData); }

    HandlerList<Events::ChallengeDungeon> OnChallengeDungeon;
    HandlerList<Events::GameStateInitialized> OnGameStateInitialized;
    HandlerList<Events::GameplayLoadingStarted> OnGameplayLoadingStarted;
    HandlerList<Events::GameplayStateChanged> OnGameplayStateChanged;
    HandlerList<Events::GameplayStarted> OnGameplayStarted;
    HandlerList<Events::GameplayEnded> OnGameplayEnded;
    HandlerList<Events::ResourcesGained> OnResourcesGained;
    HandlerList<Events::EquipmentGained> OnEquipmentGained;
    HandlerList<Events::RoomCompleted> OnRoomCompleted;
    HandlerList<Events::ProjectileSpawned> OnProjectileSpawned;
    HandlerList<Events::ProjectileCollided> OnProjectileCollided;
    HandlerList<Events::ProjectilePreDestroy> OnProjectilePreDestroy;
    HandlerList<Events::PlayerCharacterSpawned> OnPlayerCharacterSpawned;
    HandlerList<Events::CharacterSpawnStarted> OnCharacterSpawnStarted;
    HandlerList<Events::CharacterSpawned> OnCharacterSpawned;
    HandlerList<Events::CharacterPreDestroyed> OnCharacterPreDestroyed;
    HandlerList<Events::Equipped> OnEquipped;
    HandlerList<Events::ForceRemoveEquipped> OnForceRemoveEquipped;
    HandlerList<Events::EquippedFromMyset> OnEquippedFromMyset;
    HandlerList<Events::CharacterDealtDamage> OnCharacterDealtDamage;
    HandlerList<Events::CharacterExpGained> OnCharacterExpGained;
    HandlerList<Events::CharacterLeveledUp> OnCharacterLeveledUpCharacter;
    HandlerList<Events::CharacterHpGained> OnCharacterHpGained;
    HandlerList<Events::CharacterTargetUpdated> OnCharacterTargetUpdated;
    HandlerList<Events::CharacterMeleeAttackStarted> OnCharacterMeleeAttackStarted;
    HandlerList<Events::CharacterMeleeAttackContact> OnCharacterMeleeAttackContact;
    HandlerList<Events::CharacterMeleeAttackEnded> OnCharacterMeleeAttackEnded;
    HandlerList<Events::CharacterRangedAttackStarted> OnCharacterRangedAttackStarted;
    HandlerList<Events::CharacterRangedAttackEnded> OnCharacterRangedAttackEnded;
    HandlerList<Events::CharacterAttackStopped> OnCharacterAttackStopped;
    HandlerList<Events::CharacterSkillStopped> OnCharacterSkillStopped;
    HandlerList<Events::CharacterInterrupted> OnCharacterInterrupted;
    HandlerList<Events::CharacterSkillsChanged> OnCharacterSkillsChanged;
    HandlerList<Events::UnlockActiveSkill> OnUnlockActiveSkill;
    HandlerList<Events::ResetActiveSkillAll> OnResetActiveSkillAll;
    HandlerList<Events::CharacterSkillUnAssign> OnCharacterSkillUnAssign;
    HandlerList<Events::CharacterSkillActivated> OnCharacterSkillActivated;
    HandlerList<Events::CharacterSkillBuildupCompleted> OnCharacterSkillBuildupCompleted;
    HandlerList<Events::CharacterSkillExecutionMidpoint> OnCharacterSkillExecutionMidpoint;
    HandlerList<Events::CharacterSkillExecuted> OnCharacterSkillExecuted;
    HandlerList<Events::CharacterSkillCooldownEnded> OnCharacterSkillCooldownEnded;
    HandlerList<Events::BuffStarted> OnBuffStarted;
    HandlerList<Events::BuffPreEnd> OnBuffPreEnd;
    HandlerList<Events::BuffEnded> OnBuffEnded;
    HandlerList<Events::BuffRefreshed> OnBuffRefreshed;
    HandlerList<Events::StatusAilmentStarted> OnStatusAilmentStarted;
    HandlerList<Events::StatusAilmentEnded> OnStatusAilmentEnded;
    HandlerList<Events::CharacterStatusAilmentChanged> OnCharacterStatusAilmentChanged;
    HandlerList<Events::RecoveryMedicineActivated> OnRecoveryMedicineActivated;
    HandlerList<Events::RecoveryMedicineBuildupCompleted> OnRecoveryMedicineBuildupCompleted;
    HandlerList<Events::RecoveryMedicineExecuted> OnRecoveryMedicineExecuted;
    HandlerList<Events::RecoveryMedicineStarted> OnRecoveryMedicineStarted;
    HandlerList<Events::RecoveryMedicineCooldownEnded> OnRecoveryMedicineCooldownEnded;
    HandlerList<Events::CharacterPreTeleport> OnCharacterPreTeleport;
    HandlerList<Events::CharacterTeleported> OnCharacterTeleported;
    HandlerList<Events::CharacterRevived> OnCharacterRevived;
    HandlerList<Events::MultikillBonusGranted> OnMultikillBonusGranted;
    HandlerList<Events::DungeonBoostSpawned> OnDungeonBoostSpawned;
    HandlerList<Events::DungeonBoostActivated> OnDungeonBoostActivated;
    HandlerList<Events::DungeonBoostPreDestroy> OnDungeonBoostPreDestroy;
    HandlerList<Events::CharacterHordeSpawned> OnCharacterHordeSpawned;
    HandlerList<Events::ItemsUsed> OnItemsUsed;
    HandlerList<Events::ItemsGained> OnItemsGained;
    HandlerList<Events::RareEnemyTrainStarted> OnRareEnemyTrainStarted;
    HandlerList<Events::RareEnemyTrainEnded> OnRareEnemyTrainEnded;
    HandlerList<Events::PlayerRetired> OnPlayerRetired;
    HandlerList<Events::DropEquipmentStocked> OnDropEquipmentStocked;
    HandlerList<Events::DropEquipmentOpened> OnDropEquipmentOpened;
    HandlerList<Events::BackgroundRewardCalculated> OnBackgroundRewardCalculated;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DeliverQueuedEvents();
    // The run-equipment rows refresh their active skills before the skill events are heard.
    static void UpdateRunEquipmentActiveSkills();

    CharacterKilledHandlers m_onCharacterKilledHandlers;
    std::deque<QueuedEvent_CharacterKilled> m_queuedEvents;
    std::shared_ptr<IStopwatch> m_frameTimer;
    engine::RoutineHandle m_deliveryRoutine;
    bool m_processingQueuedEvents = false;
};

} // namespace GameLogic
