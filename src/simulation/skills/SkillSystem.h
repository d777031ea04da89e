#pragma once
#include <map>

#include "engine/Component.h"
#include "foundation/state_and_time/ManualTimer.h"
#include "gameplay/systems/ISkillSystem.h"

namespace GameLogic {

class IActiveDungeon;
class SkillInstance;

// Starts skill uses and keeps the hero's cooldowns: one timer per skill type assigned to a
// player character, started at assignment and at each use (unless the complete-cooldown effect
// spares it), counted down in the fixed steps of ACTION, ended all at once by a gameplay start.
class SkillSystem final : public engine::Component, public ISkillSystem {
public:
    void endSkillCooldownTimers(SkillType excluded) override;
    void activateSkill(ICharacterInstance* character, SkillType skillType, float overrideBuildupTime,
                       ICharacterInstance* overrideTargetCharacter) override;
    // A type without a timer reads as ready: progress 1, nothing remaining.
    float getSkillCooldownNormalizedProgress(SkillType skillType) const override;
    float getSkillCooldownTimeRemaining(SkillType skillType) const override;

    void preExecuteSkill(ICharacterInstance* character, SkillType skillType, int rank,
                         SkillExecutionStats& stats) override;
    engine::Routine createSkillRoutine(ICharacterInstance* character, SkillType skillType, int rank,
                                       SkillExecutionStats& stats) override;

    bool HasCooldownTimer(SkillType skillType) const { return m_skillCooldownTimerDic.contains(skillType); }

    void OnGameplayStarted(IActiveDungeon* activeDungeon);
    void OnCharacterSkillsChanged(ICharacterInstance* character, SkillInstance* skillInstance,
                                  SkillInstance* oldSkillInstance);
    void OnCharacterSkillActivated(ICharacterInstance* character, SkillType skillType, float buildupTime,
                                   SkillExecutionStats* executionStats);
    void OnCharacterSkillUnAssign(ICharacterInstance* character);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void EndCooldown(SkillType skillType);

    std::map<SkillType, ManualTimer> m_skillCooldownTimerDic;
};

} // namespace GameLogic
