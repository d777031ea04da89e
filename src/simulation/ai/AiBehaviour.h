#pragma once
#include <memory>

#include "foundation/state_and_time/ManualTimer.h"

namespace GameLogic {
class CharacterInstance;
}

namespace AiView {

// The base of the behaviours that drive one character. Behaviours only read the simulation and
// change it through the gameplay commands; their owner ticks them on the update interval.
class AiBehaviour {
public:
    explicit AiBehaviour(GameLogic::CharacterInstance* character);
    virtual ~AiBehaviour() = default;
    AiBehaviour(const AiBehaviour&) = delete;
    AiBehaviour& operator=(const AiBehaviour&) = delete;

    // The driven character; null once its object is gone. Asked several times per think: a
    // liveness test instead of taking a reference.
    GameLogic::CharacterInstance* Character() const { return m_character.expired() ? nullptr : m_characterObject; }
    // Runs for the update interval, so a behaviour thinks on its own rhythm.
    ManualTimer& UpdateTimer() { return m_updateTimer; }

    virtual void cleanup() {}
    virtual void preUpdate(float /*dt*/) {}
    virtual void update(float dt) = 0;

private:
    std::weak_ptr<GameLogic::CharacterInstance> m_character;
    GameLogic::CharacterInstance* m_characterObject = nullptr;
    ManualTimer m_updateTimer;
};

} // namespace AiView
