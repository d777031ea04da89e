#pragma once
#include <cstdint>

#include "gamedata/effect/IEffectCharacter.h"
#include "gamedata/effect/IEffectCondition.h"

namespace GameLogic {

// The base of the two hit-point conditions: the character whose hit points are tested.
class EffectConditionHpAmount : public IEffectCondition {
public:
    // A non-owning pointer: the caller keeps the character alive while it searches, and points
    // the condition at another (or none) afterwards.
    void SetCharacter(const IEffectCharacter* character) { m_characterInstance = character; }

    // The character's hit points in whole percent of its maximum, truncated (99.9 % is 99).
    static int32_t HpPercent(const IEffectCharacter& character) {
        return HpPercent(character.GetCurrentHpNormalized());
    }
    // The same of a fraction of the maximum.
    static int32_t HpPercent(float normalized);

protected:
    const IEffectCharacter* m_characterInstance = nullptr;
};

} // namespace GameLogic
