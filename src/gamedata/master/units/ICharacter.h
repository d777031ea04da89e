#pragma once
#include <string>

namespace GameLogic {

// A character master row (unit, enemy, rare enemy, boss).
class ICharacter {
public:
    virtual ~ICharacter() = default;
    // The resource path of the character's model.
    virtual std::string GetResourcePath() const = 0;
};

} // namespace GameLogic
