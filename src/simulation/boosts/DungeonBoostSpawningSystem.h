#pragma once
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "gameplay/records/DungeonBoostType.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/systems/IDungeonBoostSpawningSystem.h"
#include "gameplay/systems/IRoom.h"

namespace GameLogic {

class ActiveDungeon;
class DungeonBoost;
class IPlayer;
class MarkerSpawnPointDeco;

// Places boost boxes on the decorated markers of the island a new horde arrives at; an island
// gets boxes only once in a row, and the boxes of the one before go once off screen.
class DungeonBoostSpawningSystem final : public engine::Component, public IDungeonBoostSpawningSystem {
public:
    DungeonBoostSpawningSystem();

    // A box of the type at the position; null for None (or without a box to take).
    DungeonBoost* SpawnBox(ActiveDungeon& activeDungeon, DungeonBoostType type, IPlayer* player,
                           engine::Vector3 position);

    const IRoom::Spawnpoint* LastIslandSpawnpointForBoxes() const { return m_lastIslandSpawnpointForBoxes; }

    void onCharacterHordeSpawned(const IRoom::Spawnpoint* spawnpoint, bool isBoss, bool isRareEnemy);
    void onGameplayEnded(IActiveDungeon* activeDungeon);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const IRoom::Spawnpoint* m_lastIslandSpawnpointForBoxes = nullptr;
    std::vector<MarkerSpawnPointDeco*> m_validDecoSpawnpoints;
};

} // namespace GameLogic
