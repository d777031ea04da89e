#pragma once
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "gameplay/ICharacterInstance.h"
#include "gameplay/events/IStopwatch.h"

namespace gameplay_test {

constexpr double kFrame = 1.0 / 30.0;

// A bare component that owns routines (a character's body, a routine host).
class Body final : public engine::Component {};

// A character with plain flags and a body on an object of its own.
class FakeCharacter final : public GameLogic::ICharacterInstance {
public:
    explicit FakeCharacter(const char* name = "Character")
        : m_object(engine::GameObject::Create(name)), m_body(m_object->AddComponent<Body>()) {}

    engine::Component* GetPhysicsBody() const override { return m_body.Get(); }
    bool IsPlayerCharacter() const override { return playerCharacter; }
    bool IsBoss() const override { return boss; }
    bool IsEliteBoss() const override { return eliteBoss; }
    bool IsRareEnemy() const override { return rareEnemy; }
    bool IsDead() const override { return dead; }

    engine::GameObject* Object() const { return m_object.Get(); }

    bool playerCharacter = false;
    bool boss = false;
    bool eliteBoss = false;
    bool rareEnemy = false;
    bool dead = false;

private:
    engine::Ref<engine::GameObject> m_object;
    engine::Ref<Body> m_body;
};

// A stopwatch that moves only when told; handlers "take" time by advancing it.
class ManualStopwatch final : public GameLogic::IStopwatch {
public:
    void Restart() override { m_start = now; }
    int64_t ElapsedMilliseconds() const override { return now - m_start; }
    int64_t now = 0;

private:
    int64_t m_start = 0;
};

} // namespace gameplay_test
