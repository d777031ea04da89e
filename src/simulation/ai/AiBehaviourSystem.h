#pragma once
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "simulation/ai/IAiBehaviourSystem.h"

namespace GameLogic {
class CharacterInstance;
class IActiveDungeon;
class ICharacterInstance;
} // namespace GameLogic

namespace AiView {

class AiBehaviour;

// Owns one behaviour per character of the run and ticks each on its own update interval inside
// the physics step: behaviours act only in ACTION, and stop their characters in every state but
// ACTION and the first start ceremony step. Monsters get theirs when spawned and lose it before
// they are destroyed; the hero gets a fresh one on every floor.
class AiBehaviourSystem final : public engine::Component, public IAiBehaviourSystem {
public:
    class AiBehaviours : public std::vector<std::shared_ptr<AiBehaviour>> {};
    class CharacterToAiBehaviourMapping
        : public std::unordered_map<const GameLogic::ICharacterInstance*, std::shared_ptr<AiBehaviour>> {};

    AiBehaviourSystem();
    ~AiBehaviourSystem() override;

    void addAiBehaviour(GameLogic::CharacterInstance* character);
    void removeAiBehaviour(GameLogic::ICharacterInstance* character);
    // The character's top-level behaviour; null without one.
    AiBehaviour* BehaviourOf(const GameLogic::ICharacterInstance* character) const;
    size_t BehaviourCount() const { return m_aiBehaviours.size(); }

    void onGameplayStarted(GameLogic::IActiveDungeon* activeDungeon);
    void onGameplayEnded(GameLogic::IActiveDungeon* activeDungeon);
    void onCharacterSpawned(GameLogic::ICharacterInstance* character);
    void onCharacterPreDestroyed(GameLogic::ICharacterInstance* character);
    void onCharacterMeleeAttackEnded(GameLogic::ICharacterInstance* attacker, GameLogic::ICharacterInstance* target,
                                     engine::Vector3 contactWorldPt, int killCount);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    // A behaviour whose timer has just run out: its think, with the timer started again.
    void Think(AiBehaviour& behaviour);

    AiBehaviours m_aiBehaviours;
    CharacterToAiBehaviourMapping m_characterToAiBehaviourMapping;
    // Index of the behaviour being ticked, kept right when an update removes behaviours.
    size_t m_tickIndex = 0;
    bool m_ticking = false;
    AiBehaviours m_removedWhileTicking;
};

} // namespace AiView
