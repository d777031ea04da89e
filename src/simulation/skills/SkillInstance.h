#pragma once
#include <cstdint>
#include <memory>

#include "gamedata/master/skills/ActiveSkill.h"
#include "gamedata/master/skills/ActiveSkillLevelStatus.h"
#include "gamedata/master/skills/SkillType.h"
#include "gamedata/user/UserUnit.h"
#include "gameplay/systems/ISkill.h"

namespace GameLogic {

class CharacterInstance;

// An active skill assigned to a character: its master row, the owner's level of it and its
// cooldown.
class SkillInstance final : public ISkill {
public:
    explicit SkillInstance(int32_t activeSkillId) : m_activeSkillId(activeSkillId) {}

    // The owner, set when the instance is given to a character; null once it is gone.
    GameLogic::CharacterInstance* CharacterInstance() const { return m_characterInstance.lock().get(); }
    void SetCharacterInstance(const std::shared_ptr<GameLogic::CharacterInstance>& owner) {
        m_characterInstance = owner;
    }

    // The ActiveSkill row of the id, or null.
    std::shared_ptr<ActiveSkillDefs::Data> ActiveSkillData() const;
    SkillType GetSkillType() const { return static_cast<SkillType>(m_activeSkillId); }
    // The build-up of the skill's configuration; 0 without a row or configuration.
    float GetBuildupTime() const;
    // The first of the owner's unit skills with this id, or null.
    const UserUnitDefs::ActiveSkill* GetUnitActiveSkill() const;
    // The Level of the level row of the owner's unit skill of this id; 1 when the owner's unit
    // does not hold the skill or the row is missing.
    int GetLevel() const;
    // The row's cooldown shortened by the owner's SKILL_COOL_TIME_SHORT rate (c - c x r);
    // 0 without a row.
    float GetCooldownTime() const;

    // The owner's level row of the skill (by the unit skill of the same id), or null.
    std::shared_ptr<ActiveSkillLevelStatusDefs::Data> GetActiveSkillLevelStatus() const;
    // The level row's damage rate, multiplied by the owner's continuous-activation rate when the
    // owner's last skill ended at most ConfigSkill::INTERVAL_SECOND ago.
    double GetDamageRate() const override;
    const IAttribute* GetAttribute() const override;
    // The level row's numbers; 0 without a row.
    int32_t GetValue1() const;
    int32_t GetValue2() const;
    int32_t GetValue3() const;

private:
    int32_t m_activeSkillId;
    std::weak_ptr<GameLogic::CharacterInstance> m_characterInstance;
};

} // namespace GameLogic
