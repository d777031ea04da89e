#pragma once
#include "gameplay/systems/IRoom.h"

namespace GameLogic {

// Fills the active room with monsters.
class ICharacterSpawningSystem {
public:
    virtual ~ICharacterSpawningSystem() = default;
    virtual int getPreviousMobSpawnpointIndex() const = 0;
    virtual void spawnRoomMinionHordeAtSpawnpoint(IRoom* room, const IRoom::Spawnpoint* spawnPt, int spawnCount) = 0;
};

} // namespace GameLogic
