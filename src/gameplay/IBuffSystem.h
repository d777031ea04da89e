#pragma once
#include "gameplay/BuffType.h"

namespace GameLogic {

class ICharacterInstance;

// Runs the buffs of the run's characters.
class IBuffSystem {
public:
    virtual ~IBuffSystem() = default;
    // The summed rate of the character's running buffs of the type: a factor (1 + the sum) for
    // the five Up stat types, the plain sum for the others.
    virtual float GetRateFromActiveBuffs(const ICharacterInstance* character, BuffType type) const = 0;
};

} // namespace GameLogic
