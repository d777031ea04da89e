#pragma once
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "gameplay/state/GameplayState.h"
#include "gameplay/systems/IDeathSystem.h"

namespace GameLogic {

// Kills every character whose hit points have run out and destroys the dead monsters after
// their death time (at the next fixed step when killed instantly); counts down the attack
// cooldowns of the room's characters; empties the room when a boss fight starts; and remembers,
// across an app that is paused or closed, that the hero lay dead, replaying that death at the
// start of the resumed run.
class DeathSystem final : public engine::Component, public IDeathSystem {
public:
    DeathSystem();
    ~DeathSystem() override;

    void killAllNonPersistentCharacters(bool instantDestruction) override;
    bool allQueuedCharactersDestroyed() const override { return m_characterDestructionQueue.empty(); }
    void killCharacter(ICharacterInstance* target, ICharacterInstance* killer, bool instantDestruction) override;

    // Seconds left before the dead character is destroyed; nothing when it is not queued.
    const float* DestructionTimeLeft(const ICharacterInstance* character) const;

    void OnGameplayStateChanged(GameplayState previousState, GameplayState currentState);
    void OnCharacterDealtDamage(ICharacterInstance* character, ICharacterInstance* targetCharacter,
                                engine::Vector3 worldPos, double amount);
    // Drops a character destroyed by anyone from the queue, so that no stale entry destroys
    // the pooled object again once it is reused.
    void OnCharacterPreDestroyed(ICharacterInstance* character);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Forget(const ICharacterInstance* character);
    void StoreDeadFlagIfDead();
    void ReplayInterruptedDeath();

    std::vector<ICharacterInstance*> m_characterDestructionQueue;
    std::unordered_map<const ICharacterInstance*, float> m_characterDestructionTimers;
};

} // namespace GameLogic
