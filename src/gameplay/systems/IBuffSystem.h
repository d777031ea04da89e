#pragma once
#include <memory>
#include <string>

#include "gameplay/records/BuffType.h"

namespace GameLogic {

class Buff;
class ICharacterInstance;

// Runs the buffs of the run's characters: timed rates on one stat (or marks for the HUD), which
// stack, each with its own timer.
class IBuffSystem {
public:
    virtual ~IBuffSystem() = default;
    // Nothing on a dead character. The system holds the buff while it runs.
    virtual void StartBuff(ICharacterInstance* character, std::shared_ptr<Buff> buff, float duration) = 0;
    virtual void EndBuff(Buff* buff) = 0;
    virtual void EndBuffsForCharacter(ICharacterInstance* character) = 0;
    // The summed rate of the character's running buffs of the type: a factor (1 + the sum) for
    // the five Up stat types, the plain sum for the others.
    virtual float GetRateFromActiveBuffs(const ICharacterInstance* character, BuffType type) const = 0;
    virtual int GetNumberOfBuffsWithId(const ICharacterInstance* character, const std::string& id) const = 0;
    virtual void RefreshBuff(Buff* buff, float duration) = 0;
    virtual void RefreshBuff(Buff* buff, float rate, float duration) = 0;
    // An ended buff starts again on its own character; a running one is refreshed.
    virtual void StartOrRefreshBuff(std::shared_ptr<Buff> buff, float duration) = 0;
    virtual bool HasBuff(const ICharacterInstance* character, BuffType type) const = 0;
};

} // namespace GameLogic
