#pragma once
#include <string>

#include "gamedata/AttributeType.h"

namespace GameLogic {

// An element of attacks, defences, weapons and skills, with its damage rate against another.
class IAttribute {
public:
    virtual ~IAttribute() = default;
    virtual AttributeType GetAttributeType() const = 0;
    virtual std::string GetName() const = 0;
    // One character.
    virtual std::string GetShortName() const = 0;
    // The factor for damage of this element against a defender of the given element.
    virtual double GetDamageRate(AttributeType defender) const = 0;
};

} // namespace GameLogic
