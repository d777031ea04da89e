#pragma once

namespace GameLogic {

class ICharacterInstance;

// Kills characters and removes the dead after their death time.
class IDeathSystem {
public:
    virtual ~IDeathSystem() = default;
    virtual void killAllNonPersistentCharacters(bool instantDestruction) = 0;
    // No dead character waits for destruction.
    virtual bool allQueuedCharactersDestroyed() const = 0;
    virtual void killCharacter(ICharacterInstance* target, ICharacterInstance* killer, bool instantDestruction) = 0;
};

} // namespace GameLogic
