/*
 * Loads and unloads a room's decorations island by island, through the markers the room returns
 * for each island, and switches the placed ones on and off by their distance to the hero. Loading
 * and visibility are tracked apart: a marker's Loaded flag guards the first, the visibility map
 * the second. Gameplay start fills the map and applies a state to each island once; Update then
 * touches only islands whose recorded state has changed. The map is keyed by the address of a
 * spawn point in the room's list, so its entries have meaning only while that list stays in place.
 */
#include "simulation/spawning/DecoSpawningSystem.h"

#include "engine/GameObject.h"
#include "gameplay/Binder.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/room/DungeonDeco.h"
#include "simulation/FinalCast.h"
#include "simulation/spawning/MarkerSpawnPointDeco.h"
#include "simulation/movement/PhysicsBody.h"
#include "simulation/room/Room.h"
#include "simulation/RunLookup.h"

namespace GameLogic {

void DecoSpawningSystem::loadAllDecos(IRoom* room) {
    auto* typed = dynamic_cast<Room*>(room);
    if (!typed) return;
    for (const IRoom::Spawnpoint& island : typed->IslandSpawnpoints())
        loadDecosForIsland(*typed, &island, DEFAULT_THEME);
}

engine::Routine DecoSpawningSystem::loadAllDecosAsync(IRoom* room) {
    auto* typed = dynamic_cast<Room*>(room);
    if (!typed) co_return;
    const size_t count = typed->IslandSpawnpoints().size();
    for (size_t i = 0; i < count; ++i) {
        // The room may be refilled or detached between frames.
        if (i >= typed->IslandSpawnpoints().size()) co_return;
        // The address is taken from the list anew in each step, so none is kept across the frame
        // wait.
        loadDecosForIsland(*typed, &typed->IslandSpawnpoints()[i], DEFAULT_THEME);
        co_await engine::NextFrame{};
    }
}

void DecoSpawningSystem::unloadAllDecos(IRoom* room) {
    auto* typed = dynamic_cast<Room*>(room);
    if (!typed) return;
    for (const IRoom::Spawnpoint& island : typed->IslandSpawnpoints()) unloadDecosForIsland(*typed, &island);
}

int DecoSpawningSystem::loadDecosForIsland(Room& room, const IRoom::Spawnpoint* island, DungeonThemeType theme) {
    int loaded = 0;
    for (MarkerSpawnPointDeco* marker : room.getDecoSpawnpointMarkersForIsland(island)) {
        // load would unload first and draw again, so calling it on a loaded marker could swap a
        // random decoration for another or for none.
        if (marker->Loaded) continue;
        marker->load(theme);
        ++loaded;
    }
    return loaded;
}

int DecoSpawningSystem::unloadDecosForIsland(Room& room, const IRoom::Spawnpoint* island) {
    int unloaded = 0;
    for (MarkerSpawnPointDeco* marker : room.getDecoSpawnpointMarkersForIsland(island)) {
        if (!marker->Loaded) continue;
        marker->unload();
        ++unloaded;
    }
    return unloaded;
}

void DecoSpawningSystem::refreshDecosInProximity(Room& room, engine::Vector3 point, bool initial) {
    for (const IRoom::Spawnpoint& island : room.IslandSpawnpoints()) {
        // Strictly nearer: with a threshold of 45, an island at 44.9 is shown and one at exactly
        // 45 is hidden.
        const bool near = engine::Vector3::Distance(point, island.WorldPt) < m_visibleDistanceThreshold;
        const bool shown = IsIslandVisible(&island);
        if (near && (initial || !shown)) {
            refreshIslandVisibility(room, &island, true);
        } else if (!near && (initial || shown)) {
            refreshIslandVisibility(room, &island, false);
        }
    }
}

void DecoSpawningSystem::refreshIslandVisibility(Room& room, const IRoom::Spawnpoint* island, bool visible) {
    for (MarkerSpawnPointDeco* marker : room.getDecoSpawnpointMarkersForIsland(island))
        if (DungeonDeco* deco = marker->ActiveDeco()) deco->gameObject()->SetActive(visible);
    // Recorded even when no marker has a decoration, so the next frame does not walk the markers
    // again.
    m_islandVisibility[island] = visible;
}

bool DecoSpawningSystem::IsIslandVisible(const IRoom::Spawnpoint* island) const {
    // find, unlike operator[], adds no entry for an unknown island.
    auto it = m_islandVisibility.find(island);
    return it != m_islandVisibility.end() && it->second;
}

void DecoSpawningSystem::OnGameplayStarted(IActiveDungeon*) {
    // Entries of an earlier run are keyed by addresses that may no longer belong to an island.
    m_islandVisibility.clear();
    Room* room = RunLookup::ActiveRoom();
    if (!room) return;
    for (const IRoom::Spawnpoint& island : room->IslandSpawnpoints()) m_islandVisibility[&island] = false;
    const CharacterInstance* hero =
        RunLookup::Dungeon() ? dynamic_cast<CharacterInstance*>(RunLookup::Dungeon()->PrimaryPlayerCharacter())
                             : nullptr;
    // The entries just set to false say nothing about the objects, which spawnDeco leaves active.
    // The initial pass therefore applies the state to far islands too; a later pass would skip
    // them as already hidden.
    if (hero && hero->PhysicsBody()) refreshDecosInProximity(*room, hero->PhysicsBody()->Transform()->position(), true);
}

void DecoSpawningSystem::OnEnable() {
    if (IEventBus* bus = Binder::EventBus())
        bus->SubscribeGameplayStarted(Events::GameplayStarted::Bind<&DecoSpawningSystem::OnGameplayStarted>(this));
}

void DecoSpawningSystem::OnDisable() {
    if (IEventBus* bus = Binder::EventBus())
        bus->UnsubscribeGameplayStarted(Events::GameplayStarted::Bind<&DecoSpawningSystem::OnGameplayStarted>(this));
}

void DecoSpawningSystem::Update() {
    ActiveDungeon* dungeon = RunLookup::Dungeon();
    Room* room = RunLookup::ActiveRoom();
    if (!dungeon || !room) return;
    const GameplayState state = dungeon->CurrentGameplayState();
    if (state != GameplayState::ACTION && state != GameplayState::END_CEREMONY) return;
    // Every frame: the exact type test of the final class, not a walk of the hierarchy.
    const auto* hero = AsFinal<CharacterInstance>(dungeon->PrimaryPlayerCharacter());
    if (!hero || hero->IsDead() || !hero->PhysicsBody()) return;
    refreshDecosInProximity(*room, hero->PhysicsBody()->Transform()->position(), false);
}

} // namespace GameLogic
