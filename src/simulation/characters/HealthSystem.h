#pragma once
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "gameplay/systems/IHealthSystem.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/records/RunTypes.h"

namespace GameLogic {

// Passive regeneration of the hero: armed at every gameplay start, stopped by a hit, re-armed
// when the hero picks a target out of close range, suspended for the floor once a boss horde
// has spawned. Works through events and its fixed steps only.
class HealthSystem final : public engine::Component, public IHealthSystem {
public:
    HealthSystem();
    ~HealthSystem() override;

    // Fixed-step time of the character's next tick; 0 while its regeneration is stopped or it
    // does not regenerate.
    double NextTick(const ICharacterInstance* character) const;
    bool IsBossFight() const { return m_IsBossFight; }

    void OnGameplayStarted(IActiveDungeon* activeDungeon);
    void OnGameplayEnded(IActiveDungeon* activeDungeon);
    void OnCharacterDealtDamage(ICharacterInstance* character, ICharacterInstance* targetCharacter,
                                engine::Vector3 worldPos, double amount);
    void OnCharacterTargetUpdated(ICharacterInstance* character, ICharacterInstance* oldTarget);
    void OnCharacterHordeSpawned(const IRoom::Spawnpoint* spawnpoint, bool isBoss, bool isRareEnemy);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    std::vector<ICharacterInstance*> m_characters;
    std::unordered_map<const ICharacterInstance*, double> m_hpRegenNextTick;
    bool m_IsBossFight = false;
};

} // namespace GameLogic
