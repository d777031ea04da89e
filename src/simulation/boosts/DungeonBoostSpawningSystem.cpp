/*
 * Answers each horde spawn by flagging the boxes already in the room, finding the island closest
 * to the horde and, if it differs from the last one, placing boxes beside randomly picked markers
 * of it. SpawnBox handles a single box: it takes one from the pool, fills in its properties,
 * initializes it and announces it. The last island is carried from horde to horde and forgotten
 * when gameplay ends.
 */
#include "simulation/boosts/DungeonBoostSpawningSystem.h"

#include <algorithm>
#include <memory>

#include "app/config/ConfigApp.h"
#include "app/config/ConfigDungeonBoosts.h"
#include "app/config/ConfigDungeons.h"
#include "app/config/ConfigLootTables.h"
#include "app/config/ConfigMeta.h"
#include "app/config/Layers.h"
#include "app/context/Binder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "gamedata/loot/LootTable.h"
#include "gameplay/Binder.h"
#include "gameplay/CurrentRun.h"
#include "gameplay/GameState.h"
#include "gameplay/commands/rewards/CmdRollDungeonBoostBoxTable.h"
#include "gameplay/commands/rewards/CmdRollDungeonBoostResourceBoxLootTable.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/boosts/DungeonBoost.h"
#include "simulation/room/DungeonDeco.h"
#include "simulation/spawning/MarkerSpawnPointDeco.h"
#include "simulation/room/Room.h"
#include "simulation/RunLookup.h"

namespace GameLogic {
namespace {

constexpr size_t kValidDecoCapacity = 16;

bool IsBoxCategory(DungeonDecoCategoryType category) {
    const auto& list = App::ConfigDungeons::DUNGEON_DECO_CATEGORIES_AS_DUNGEON_BOOST_SPAWNPOINTS;
    return std::find(list.begin(), list.end(), category) != list.end();
}

// Without a bound configuration the answer comes from a default-constructed ConfigMeta, built once
// on first use.
bool BoxesDuringFrenzy() {
    static const App::ConfigMeta s_defaults;
    const App::ConfigMeta* meta = App::Binder::ConfigMeta() ? App::Binder::ConfigMeta() : &s_defaults;
    return meta->DUNGEON_BOOST_BOX_SPAWN_ENABLED_DURING_FRENZY;
}

} // namespace

DungeonBoostSpawningSystem::DungeonBoostSpawningSystem() { m_validDecoSpawnpoints.reserve(kValidDecoCapacity); }

void DungeonBoostSpawningSystem::OnEnable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->SubscribeCharacterHordeSpawned(
        Events::CharacterHordeSpawned::Bind<&DungeonBoostSpawningSystem::onCharacterHordeSpawned>(this));
    bus->SubscribeGameplayEnded(Events::GameplayEnded::Bind<&DungeonBoostSpawningSystem::onGameplayEnded>(this));
}

void DungeonBoostSpawningSystem::OnDisable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    // Binds the same method and object as OnEnable did, so that the bus can match the handler to
    // remove.
    bus->UnsubscribeCharacterHordeSpawned(
        Events::CharacterHordeSpawned::Bind<&DungeonBoostSpawningSystem::onCharacterHordeSpawned>(this));
    bus->UnsubscribeGameplayEnded(Events::GameplayEnded::Bind<&DungeonBoostSpawningSystem::onGameplayEnded>(this));
}

void DungeonBoostSpawningSystem::onGameplayEnded(IActiveDungeon*) { m_lastIslandSpawnpointForBoxes = nullptr; }

void DungeonBoostSpawningSystem::onCharacterHordeSpawned(const IRoom::Spawnpoint* spawnpoint, bool, bool) {
    ActiveDungeon* dungeon = RunLookup::Dungeon();
    Room* room = dungeon ? dungeon->GetActiveRoom() : nullptr;
    if (!room || !spawnpoint) return;
    // Has to run before the new boxes are placed, or they would be flagged too. It also runs when
    // the horde comes to the same island again, so boxes there are flagged without being replaced.
    room->flagAllDungeonBoostsForOffscreenDestroy();
    const IRoom::Spawnpoint* island = room->getClosestIslandSpawnpoint(spawnpoint->WorldPt);
    const std::vector<MarkerSpawnPointDeco*> markers = room->getDecoSpawnpointMarkersForIsland(island);

    if (BoxesDuringFrenzy() && island != m_lastIslandSpawnpointForBoxes) {
        m_validDecoSpawnpoints.clear();
        // A marker counts only if its category is on the configured list and it currently has a
        // deco.
        for (MarkerSpawnPointDeco* marker : markers)
            if (IsBoxCategory(marker->DecoCategoryType) && marker->ActiveDeco())
                m_validDecoSpawnpoints.push_back(marker);

        IPlayer* player = CurrentRun::Player();
        // The number of usable markers goes into the count, so the list must be complete before
        // this call.
        const int count = App::ConfigDungeonBoosts::GetBoxSpawnCountForFloor(
            player, dungeon->Floor(), static_cast<int>(m_validDecoSpawnpoints.size()));
        const engine::Vector3 islandPt = island ? island->WorldPt : spawnpoint->WorldPt;
        // The box table is built afresh for each read of the configuration; one read serves the horde.
        auto tables = App::Binder::ConfigLootTables();
        int placed = 0;
        for (MarkerSpawnPointDeco* marker : IEnumerableExtensions::Shuffle(m_validDecoSpawnpoints)) {
            // Compares before counting up: with a count of 2, placed is 0 and 1 for the two boxes,
            // and the third marker ends the loop. A count of 0 places nothing.
            if (placed++ >= count) break;
            const engine::Vector3 m = marker->Tm()->position();
            // Points from the marker towards the island, so the search starts one unit to that
            // side of the deco. With the marker at x = 0 and the island at x = 10 on the same
            // line, d is (1, 0, 0) and the search starts at x = 1.
            const engine::Vector3 d = (islandPt - m).Normalized();
            engine::Vector3 spot =
                room->calculateNearestEmptySpot(m + d * 1.0f, d, 1.0f, App::ConfigDungeonBoosts::BOX_RADIUS, 6.0f,
                                                App::Layers::DungeonBoostEmptySpotLayerMask);
            // The search started from the marker's own height; the box is put at the room's ground
            // height instead.
            spot.y = room->WorldGroundPosY();
            // Rolled separately for each box. A roll of None gives no box but still uses up one of
            // the count.
            const DungeonBoostType type =
                CmdRollDungeonBoostBoxTable::ExecuteStatic(tables.DungeonBoostBoxTable.get(), player);
            SpawnBox(*dungeon, type, player, spot);
        }
    }
    // Remembered even when no box was placed, so a further horde at this island does not try
    // again.
    m_lastIslandSpawnpointForBoxes = island;
}

DungeonBoost* DungeonBoostSpawningSystem::SpawnBox(ActiveDungeon& activeDungeon, DungeonBoostType type, IPlayer* player,
                                                   engine::Vector3 position) {
    if (type == DungeonBoostType::None) return nullptr;
    DungeonBoost::DungeonBoostProperties props;
    // Only a resource box gets a shop entry; for other types ShopEntryId stays empty.
    if (type == DungeonBoostType::ResourceBox) {
        auto tables = App::Binder::ConfigLootTables();
        props.ShopEntryId = CmdRollDungeonBoostResourceBoxLootTable::ExecuteStatic(
            tables.DungeonBoostResourceBoxLootTable.get(), player);
    }
    IObjectPool<IDungeonBoost>* pool = Binder::DungeonBoostPool();
    std::shared_ptr<IDungeonBoost> taken = pool ? pool->getObject() : nullptr;
    auto* box = dynamic_cast<DungeonBoost*>(taken.get());
    if (!box || box->IsDestroyed()) {
        // A destroyed box is one of a run being taken down: its object went with the run's root.
        engine::Log::Error("DungeonBoostSpawningSystem: no boost box to take from the pool");
        return nullptr;
    }
    box->gameObject()->SetActive(true);
    props.ActivationType = DungeonBoostActivationType::DestructibleHit;
    props.BuffPerkType = PerkType::NONE;
    // In a Christmas event the properties tell that activation should not destroy the box.
    props.DoDestroyOnActivation = activeDungeon.DungeonEventType() != DungeonEventType::Christmas;
    props.NumActivationsMax = 1;
    props.Radius = App::ConfigDungeonBoosts::BOX_RADIUS;
    props.Type = type;
    box->initialize(position, props);
    // Sent last, so listeners find the box already in position, with its properties set.
    if (IEventBus* bus = Binder::EventBus()) bus->DungeonBoostSpawned(box);
    return box;
}

} // namespace GameLogic
