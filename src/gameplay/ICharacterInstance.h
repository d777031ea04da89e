#pragma once
#include "engine/Component.h"

namespace GameLogic {

// A live, pooled character (hero or monster) as the logic layer sees it.
class ICharacterInstance {
public:
    virtual ~ICharacterInstance() = default;

    // The character's physics body: the owner of its character-specific command routines,
    // which stop when the character's object is deactivated or destroyed.
    virtual engine::Component* GetPhysicsBody() const = 0;

    virtual bool IsPlayerCharacter() const = 0;
    virtual bool IsBoss() const = 0;
    virtual bool IsEliteBoss() const = 0;
    virtual bool IsRareEnemy() const = 0;
    virtual bool IsDead() const = 0;
};

} // namespace GameLogic
