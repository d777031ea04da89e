#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "foundation/state_and_time/ManualTimer.h"
#include "gameplay/state/GameplayState.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/systems/ISuperFrenzySystem.h"

namespace GameLogic {

class Buff;
class ICharacterInstance;

// The retirement boost at the start of a run: for SUPER_FRENZY_TIMER_SECOND of ACTION or 64
// kills, whichever comes first, every kill by the hero carries the floor from the start floor
// toward the target floor, the hero keeps an attack-speed buff and is healed at each step.
class SuperFrenzySystem final : public engine::Component, public ISuperFrenzySystem {
public:
    // The share of the way to the target floor that one kill by the hero is worth.
    static constexpr float KILL_PROGRESS = 1.0f / 64.0f;

    SuperFrenzySystem();
    ~SuperFrenzySystem() override;

    void End() override;
    // Adds kill progress (clamped to 0..1) and moves the run to the floor it reaches.
    void Progress(float value);

    float CurrentProgress() const { return m_progress; }
    const ManualTimer& Timer() const { return m_timer; }
    // The larger of the time and kill progress: the share of the frenzy used up.
    float BarProgress() const;

    void OnGameplayStateChanged(GameplayState previousState, GameplayState currentState);
    void OnCharacterKilled(ICharacterInstance* target, ICharacterInstance* killer);
    void OnCharacterHordeSpawned(const IRoom::Spawnpoint* spawnpoint, bool isBoss, bool isRareEnemy);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void CleanUp();

    std::vector<std::shared_ptr<Buff>> m_activeBuffs;
    float m_progress = 0;
    ManualTimer m_timer;
};

} // namespace GameLogic
