#pragma once
#include <map>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "gamedata/run/DungeonThemeType.h"
#include "gameplay/systems/IDecoSpawningSystem.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/systems/IRoom.h"

namespace GameLogic {

class Room;

// Places and removes the decorations of a room island by island, and shows only the islands
// near the hero.
class DecoSpawningSystem final : public engine::Component, public IDecoSpawningSystem {
public:
    // The theme the room load places decorations of.
    static constexpr DungeonThemeType DEFAULT_THEME = DungeonThemeType::Theme001;

    float VisibleDistanceThreshold() const { return m_visibleDistanceThreshold; }
    void SetVisibleDistanceThreshold(float distance) { m_visibleDistanceThreshold = distance; }

    void loadAllDecos(IRoom* room) override;
    // The same, one island per frame.
    engine::Routine loadAllDecosAsync(IRoom* room);
    void unloadAllDecos(IRoom* room) override;
    // The island's markers not loaded yet; how many were loaded.
    int loadDecosForIsland(Room& room, const IRoom::Spawnpoint* island, DungeonThemeType theme);
    int unloadDecosForIsland(Room& room, const IRoom::Spawnpoint* island);
    // Islands nearer than the threshold to the point are shown, the others hidden; only changes
    // are applied unless initial.
    void refreshDecosInProximity(Room& room, engine::Vector3 point, bool initial);
    void refreshIslandVisibility(Room& room, const IRoom::Spawnpoint* island, bool visible);
    // Whether the island's decorations are shown; false for an island not in the map.
    bool IsIslandVisible(const IRoom::Spawnpoint* island) const;

    void OnGameplayStarted(IActiveDungeon* activeDungeon);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float m_visibleDistanceThreshold = 45.0f;
    std::map<const IRoom::Spawnpoint*, bool> m_islandVisibility;
};

} // namespace GameLogic
