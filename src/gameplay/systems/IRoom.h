#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "gameplay/records/RoomEndCondition.h"

namespace GameLogic {

class ICharacterInstance;

// The level of the current floor as the logic layer sees it.
class IRoom {
public:
    // A place where characters appear.
    struct Spawnpoint {
        engine::Vector3 WorldPt;
        engine::Quaternion WorldRot;
    };

    virtual ~IRoom() = default;

    // The characters in the room.
    virtual std::vector<std::shared_ptr<ICharacterInstance>>& ActiveCharacters() = 0;

    // The floor's end has been set off; nothing more completes it until it is cleared.
    virtual bool CompletionTriggered() const = 0;
    virtual void SetCompletionTriggered(bool value) = 0;
    virtual RoomEndCondition EndCondition() const = 0;
    virtual void SetEndCondition(RoomEndCondition value) = 0;
    virtual bool MainBossSummoned() const = 0;
    virtual void SetMainBossSummoned(bool value) = 0;

    // The nearest point to the given one with a free circle of the radius, searched outwards in
    // steps up to the maximum distance; the point itself when none is free.
    virtual engine::Vector3 calculateNearestEmptySpot(engine::Vector3 point, engine::Vector3 preferredFallbackDirection,
                                                      float emptySpotRadius, float fallbackStep,
                                                      float maxFallbackDistance,
                                                      std::optional<int32_t> layerMask = std::nullopt) const = 0;
    // Where characters appear, from the room scene's spawn markers in child order.
    virtual const std::vector<Spawnpoint>& CharacterSpawnpoints() const = 0;
    virtual int PlayerStartingSpawnpointIndex() const = 0;
    virtual void SetPlayerStartingSpawnpointIndex(int index) = 0;
    // The room layout asks for a random hero spawn point instead of the first.
    virtual bool RandomHeroSpawnpoint() const = 0;

    // The room-load steps, in the order the room-load command runs them.
    // Finds the scene's "SpawnpointRoot" and "LayoutRoot"; false (logged) when one is missing.
    virtual bool bindScene() = 0;
    virtual void loadLayout(const std::string& layoutId) = 0;
    virtual void refillCharacterSpawnpoints() = 0;
    virtual void refillLayoutMarkers() = 0;
    virtual void scanNavigationGraph() = 0;
    virtual void addPersistentCharacters() = 0;

    // The room clean-up steps.
    virtual void destroyAllDungeonBoosts() = 0;
    virtual void destroyAllProjectiles() = 0;
    virtual void resetFloorFlags() = 0;
    // Forgets the scene; the run's active room is cleared when it is this room.
    virtual void detach() = 0;
    // Some character of the room is neither a player character nor dead.
    virtual bool isEnemyAlive() const = 0;
    // Appends the living enemies of the reference character within the radius (on the ground
    // plane) of the point; the reference itself never.
    virtual void getEnemyCharactersWithinRadius(engine::Vector3 point, float radius,
                                                const ICharacterInstance* reference,
                                                std::vector<ICharacterInstance*>& output) const = 0;
    // The target's position, at height 0, lies within the attacker's attack range plus the
    // target's radius.
    virtual bool characterWithinAttackDistance(const ICharacterInstance* attacker,
                                               const ICharacterInstance* target) const = 0;
};

} // namespace GameLogic
