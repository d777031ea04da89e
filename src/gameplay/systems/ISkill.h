#pragma once
namespace GameLogic {

class IAttribute;

// An active skill assigned to a character, as the damage rule and the skills read it.
class ISkill {
public:
    virtual ~ISkill() = default;
    // The damage of one use as a fraction of the owner's attack.
    virtual double GetDamageRate() const = 0;
    // The skill's element; never null.
    virtual const IAttribute* GetAttribute() const = 0;
};

} // namespace GameLogic
