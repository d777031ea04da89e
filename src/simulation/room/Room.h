#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/pathfinding/GridTypes.h"
#include "engine/physics/Ray.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/records/RunTypes.h"
#include "simulation/room/GroundFootprints.h"

namespace engine {
class GameObject;
class NavigationGraph;
} // namespace engine

namespace GameLogic {

class ActiveDungeon;
class CharacterInstance;
class MarkerSpawnPointDeco;
class RoomLayout;

// The level of the current floor: spawn points read from the room scene, the characters,
// projectiles and boost boxes in it, the floor's completion flags, the navigation graph, and the
// spatial queries of rules, skills and behaviours. Living means not dead; a distance to a
// character is measured to its body's position; the reference character is always excluded.
// Radius queries measure on the ground plane, closest-character queries in 3D.
class Room final : public IRoom {
public:
    using CharacterList = std::vector<CharacterInstance*>;
    using Acceptor = std::function<bool(const CharacterInstance&)>;

    Room();
    ~Room() override;

    // Links.
    GameLogic::ActiveDungeon* ActiveDungeon() const { return m_activeDungeon.lock().get(); }
    void SetActiveDungeon(const std::shared_ptr<GameLogic::ActiveDungeon>& dungeon) { m_activeDungeon = dungeon; }
    const std::string& ActiveLayoutId() const { return m_activeLayoutId; }
    void SetActiveLayoutId(std::string id) { m_activeLayoutId = std::move(id); }
    GameLogic::RoomLayout* RoomLayout() const;
    engine::GameObject* SpawnpointRoot() const;
    engine::GameObject* LayoutRoot() const;
    engine::NavigationGraph* NavigationGraph() const;

    // Spawn points (compared by identity: the lists are only refilled by a room load).
    const std::vector<Spawnpoint>& CharacterSpawnpoints() const override { return m_characterSpawnpoints; }
    const std::vector<Spawnpoint>& IslandSpawnpoints() const { return m_islandSpawnpoints; }
    // The live deco markers, in hierarchy order.
    std::vector<MarkerSpawnPointDeco*> DecoSpawnpoints() const;

    // What is in the room.
    std::vector<std::shared_ptr<ICharacterInstance>>& ActiveCharacters() override { return m_activeCharacters; }
    const std::vector<std::shared_ptr<ICharacterInstance>>& ActiveCharacters() const { return m_activeCharacters; }
    // Projectiles and boost boxes add and remove themselves.
    std::vector<ProjectileInstance*>& ActiveProjectiles() { return m_activeProjectiles; }
    std::vector<DungeonBoost*>& ActiveDungeonBoosts() { return m_activeDungeonBoosts; }

    // The floor's flags.
    RoomEndCondition EndCondition() const override { return m_endCondition; }
    void SetEndCondition(RoomEndCondition value) override { m_endCondition = value; }
    bool MainBossSummoned() const override { return m_mainBossSummoned; }
    void SetMainBossSummoned(bool value) override { m_mainBossSummoned = value; }
    bool RareEnemySummoned() const { return m_rareEnemySummoned; }
    void SetRareEnemySummoned(bool value) { m_rareEnemySummoned = value; }
    bool CompletionTriggered() const override { return m_completionTriggered; }
    void SetCompletionTriggered(bool value) override { m_completionTriggered = value; }
    int PlayerStartingSpawnpointIndex() const override { return m_playerStartingSpawnpointIndex; }
    void SetPlayerStartingSpawnpointIndex(int index) override { m_playerStartingSpawnpointIndex = index; }
    bool RandomHeroSpawnpoint() const override;
    // The ground height of the floor: the height of the first character spawn point.
    float WorldGroundPosY() const { return m_worldGroundPosY; }
    // A straight-down ray from the point surely hits a ground of the layout on the layers of
    // the mask (false says nothing: the ray is to be cast).
    bool SurelyAboveGround(engine::Vector3 point, int32_t layerMask) const {
        return m_grounds.SurelyAbove(point, layerMask);
    }
    int NumMobsSpawned() const { return m_numMobsSpawned; }
    void SetNumMobsSpawned(int count) { m_numMobsSpawned = count; }

    // Spatial queries.
    void getEnemyCharactersWithinRadius(engine::Vector3 point, float radius, const CharacterInstance* reference,
                                        CharacterList& output) const;
    void getMatchingEnemyCharactersWithinRadius(engine::Vector3 point, float radius, const CharacterInstance* reference,
                                                CharacterList& output, const Acceptor& acceptor) const;
    // The same as the first, then the whole output sorted by 3D distance from the reference.
    void getEnemyCharactersWithinRadiusSortedByDistance(engine::Vector3 point, float radius,
                                                        const CharacterInstance* reference,
                                                        CharacterList& output) const;
    CharacterInstance* getClosestEnemyCharacter(const CharacterInstance* reference, bool lineOfSight) const;
    // Only player characters less than ENEMY_PLAYER_SEARCH_DISTANCE away (less their radius).
    CharacterInstance* getClosestMatchingPlayerCharacter(const CharacterInstance* reference, bool lineOfSight) const;
    bool lineOfSightCharacterToCharacter(const CharacterInstance* from, const CharacterInstance* to) const;
    // From the attacker's position to the target's with the target's height set to 0: at most the
    // attacker's attack range plus the target's radius.
    bool characterWithinAttackDistance(const CharacterInstance* attacker, const CharacterInstance* target) const;
    // The living characters a sphere of radius 1 cast along the ray touches; nothing when it
    // touches no collider at all.
    std::optional<CharacterList> getEnemyCharactersAlongLineSegment(const engine::Ray& ray, float distance,
                                                                    const CharacterInstance* reference) const;
    bool isBossesAlive() const;
    bool isEnemyAlive() const override;
    // The same queries for the logic layer, whose characters are all this simulation's.
    void getEnemyCharactersWithinRadius(engine::Vector3 point, float radius, const ICharacterInstance* reference,
                                        std::vector<ICharacterInstance*>& output) const override;
    bool characterWithinAttackDistance(const ICharacterInstance* attacker,
                                       const ICharacterInstance* target) const override;

    // The position of the navigation graph's nearest node under the default constraint; the
    // point itself without a graph or a node.
    engine::Vector3 adjustToNearestGridPoint(engine::Vector3 point) const;
    // Passes at distances 0, step, 2 step, ... below the maximum try eight directions each, the
    // candidate moving on and snapped to the graph each time; the first candidate with no
    // collider of the mask within the radius, else the point unchanged.
    engine::Vector3 calculateNearestEmptySpot(engine::Vector3 point, engine::Vector3 preferredFallbackDirection,
                                              float emptySpotRadius, float fallbackStep, float maxFallbackDistance,
                                              std::optional<int32_t> layerMask = std::nullopt) const override;
    int getNextCharacterSpawnpointIndex(int currentIndex) const;
    const Spawnpoint* getClosestIslandSpawnpoint(engine::Vector3 point) const;
    std::vector<MarkerSpawnPointDeco*> getDecoSpawnpointMarkersForIsland(const Spawnpoint* island) const;
    // Each deco marker under its nearest island point.
    void calculateIslandToDecoMapping();

    // The room-load steps (the room-load command runs them in its order).
    // Finds "SpawnpointRoot" (its RoomLayout, added when missing) and "LayoutRoot" in the scene.
    // False (logged) when either is missing.
    bool bindScene() override;
    // Sets the layout id, loads the layout and gives its stage colour to the run's mood.
    void loadLayout(const std::string& layoutId) override;
    // The character spawn points from the direct children of "SpawnpointRoot" that carry a
    // spawn marker, in child order; the ground height becomes the first one's.
    void refillCharacterSpawnpoints() override;
    // The navigation graph, the island and deco markers below "LayoutRoot", and their mapping.
    void refillLayoutMarkers() override;
    // Scans the navigation graph from the level's colliders (ground and obstacles of the
    // navigation mask).
    void scanNavigationGraph() override;
    // The persistent characters (the hero) join the room's characters.
    void addPersistentCharacters() override;

    // The room clean-up steps.
    // Each box returns itself to its pool, last first.
    void destroyAllDungeonBoosts() override;
    // Each shot in flight leaves (raising its pre-destroy event) and returns to its pool, last
    // first.
    void destroyAllProjectiles() override;
    // Every box goes once it is off screen.
    void flagAllDungeonBoostsForOffscreenDestroy();
    void resetFloorFlags() override;
    // Forgets the scene: links, spawn lists, ground height; destroys the navigation graph's
    // object; the run's active room is cleared when it is this room.
    void detach() override;

private:
    // f (character, position) for every other living character of the room; with `wanted`,
    // only for those it accepts, tested before the position is read.
    template <class F> void ForEachLiving(const CharacterInstance* reference, F&& f) const;
    template <class Wanted, class F>
    void ForEachLiving(const CharacterInstance* reference, Wanted&& wanted, F&& f) const;
    // The same for the player characters only, in list order, from the kept list of them.
    template <class F> void ForEachLivingPlayer(const CharacterInstance* reference, F&& f) const;
    // Slot i of the list as this simulation's instance (null for any other kind), looked up
    // again only when the slot changed: the commands change the list directly.
    void RetypeSlot(size_t i) const;

    std::weak_ptr<GameLogic::ActiveDungeon> m_activeDungeon;
    std::string m_activeLayoutId;
    engine::Ref<GameLogic::RoomLayout> m_roomLayout;
    std::vector<Spawnpoint> m_characterSpawnpoints;
    std::vector<Spawnpoint> m_islandSpawnpoints;
    std::vector<engine::Ref<MarkerSpawnPointDeco>> m_decoSpawnpoints;
    engine::Ref<engine::GameObject> m_spawnpointRoot;
    engine::Ref<engine::GameObject> m_layoutRoot;
    engine::Ref<engine::NavigationGraph> m_navigationGraph;
    GroundFootprints m_grounds;
    std::vector<std::shared_ptr<ICharacterInstance>> m_activeCharacters;
    mutable std::vector<const ICharacterInstance*> m_typedOf;
    mutable std::vector<CharacterInstance*> m_typed;
    // Every monster looks for the player characters at each think, and they are few in a long
    // list: they are kept, in list order, while the list holds the same handles in the same slots
    // (its bytes, kept without ownership, compared in one go) and no player flag may have changed.
    mutable std::vector<CharacterInstance*> m_players;
    mutable std::vector<std::array<uintptr_t, 2>> m_playersOf;
    mutable uint64_t m_playersFlags = 0;
    mutable bool m_playersKept = false;
    // The closest-in-sight search's candidates, kept for their storage.
    struct SightCandidate {
        CharacterInstance* character;
        float distance;
    };
    mutable std::vector<SightCandidate> m_sightCandidates;
    std::vector<ProjectileInstance*> m_activeProjectiles;
    std::vector<DungeonBoost*> m_activeDungeonBoosts;
    RoomEndCondition m_endCondition = RoomEndCondition::FAIL;
    bool m_mainBossSummoned = false;
    bool m_rareEnemySummoned = false;
    bool m_completionTriggered = false;
    int m_playerStartingSpawnpointIndex = 0;
    float m_worldGroundPosY = 0;
    int m_numMobsSpawned = 0;
    std::map<const Spawnpoint*, std::vector<engine::Ref<MarkerSpawnPointDeco>>> m_islandToDecoMap;
    engine::NearestNodeConstraint m_defaultGraphConstraint = engine::NearestNodeConstraint::Default();
};

} // namespace GameLogic
