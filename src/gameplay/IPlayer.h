#pragma once

namespace GameLogic {

class ICharacterInstance;

// The player's side of a run as the logic layer sees it.
class IPlayer {
public:
    virtual ~IPlayer() = default;

    // The hero; null before it is spawned.
    virtual ICharacterInstance* ActiveCharacter() const = 0;
};

} // namespace GameLogic
