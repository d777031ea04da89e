#pragma once
#include <cstdint>
#include <memory>

#include "gamedata/master/ActiveSkill.h"
#include "gamedata/master/SkillType.h"

namespace GameLogic {

class CharacterInstance;

// An active skill assigned to a character: its master row and its cooldown.
class SkillInstance {
public:
    explicit SkillInstance(int32_t activeSkillId) : m_activeSkillId(activeSkillId) {}

    // The owner, set when the instance is given to a character; null once it is gone.
    GameLogic::CharacterInstance* CharacterInstance() const { return m_characterInstance.lock().get(); }
    void SetCharacterInstance(const std::shared_ptr<GameLogic::CharacterInstance>& owner) { m_characterInstance = owner; }

    // The ActiveSkill row of the id, or null.
    std::shared_ptr<ActiveSkillDefs::Data> ActiveSkillData() const;
    SkillType GetSkillType() const { return static_cast<SkillType>(m_activeSkillId); }
    // The Level of the level row of the owner's unit skill of this id; 1 when the owner's unit
    // does not hold the skill or the row is missing.
    int GetLevel() const;
    // The row's cooldown shortened by the owner's SKILL_COOL_TIME_SHORT rate (c - c x r);
    // 0 without a row.
    float GetCooldownTime() const;

private:
    int32_t m_activeSkillId;
    std::weak_ptr<GameLogic::CharacterInstance> m_characterInstance;
};

} // namespace GameLogic
