#pragma once

namespace GameLogic {

class IParameter;

// A live character as the effect conditions and the passive-effect search see it. The dungeon
// simulation's character instances implement it; the data model cannot name them.
class IEffectCharacter {
public:
    virtual ~IEffectCharacter() = default;
    // The stat provider of the character's prototype, or null.
    virtual IParameter* GetParameter() const = 0;
    // Current hit points as a fraction of the maximum.
    virtual float GetCurrentHpNormalized() const = 0;
    virtual bool GetIsPlayerCharacter() const = 0;
    virtual bool GetIsBoss() const = 0;
};

} // namespace GameLogic
