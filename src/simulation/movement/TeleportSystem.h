#pragma once
#include <deque>
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "gamedata/effect/EffectConditionAlways.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/systems/ITeleportSystem.h"

namespace GameLogic {

class ICharacterInstance;

// Jumps a hero with the TELEPORT effect to a horde that spawned far away. A jump waits in the
// queue until the hero is free; the first pair holds the ones behind it, also when the hero has
// since come near its point, until the next floor starts or a teleport empties the queue.
class TeleportSystem final : public engine::Component, public ITeleportSystem {
public:
    TeleportSystem();

    void TeleportCharacter(ICharacterInstance* character, engine::Vector3 targetWorldPt, float waitBefore) override;
    void TeleportCharacterQueued(ICharacterInstance* character, engine::Vector3 targetWorldPt) override;

    size_t QueuedCount() const { return m_queue.size(); }

    void OnCharacterHordeSpawned(const IRoom::Spawnpoint* spawnpoint, bool isBoss, bool isRareEnemy);
    void OnGameplayStarted(IActiveDungeon* activeDungeon);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    std::deque<std::pair<ICharacterInstance*, engine::Vector3>> m_queue;
    EffectConditionAlways m_always;
    UserEffectSearchData m_userEffectSearchData;
};

} // namespace GameLogic
