/*
 * Binds a floor's room to the scene and answers spatial questions about the characters in it. The
 * load steps build on each other: bindScene finds the two roots, the refill steps read the markers
 * below them, and scanNavigationGraph needs the graph that refillLayoutMarkers found. Most
 * character queries pass a small test to ForEachLiving, which feeds it living characters with
 * their body positions; the player search walks a kept list instead. Both walks fill mutable
 * caches inside const methods, so queries on one room must not run at the same time. detach undoes
 * the binding and may end the room's life.
 */
#include "simulation/room/Room.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "app/config/ConfigGameplay.h"
#include "app/config/Layers.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/pathfinding/NavigationGraph.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "gamedata/run/Character.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IDecoSpawningSystem.h"
#include "platform/Random.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/boosts/DungeonBoost.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/FinalCast.h"
#include "simulation/spawning/MarkerSpawnPoint.h"
#include "simulation/spawning/MarkerSpawnPointDeco.h"
#include "simulation/spawning/MarkerSpawnPointIsland.h"
#include "simulation/movement/PhysicsBody.h"
#include "simulation/projectiles/ProjectileInstance.h"
#include "simulation/room/RoomLayout.h"

namespace GameLogic {
namespace {

using Config = App::ConfigGameplay;

// Starting capacities, not limits: a list that outgrows its number still grows, at the price of a
// reallocation.
constexpr size_t kSpawnpointCapacity = 50;
constexpr size_t kDecoCapacity = 100;
constexpr size_t kCharacterCapacity = 50;
constexpr size_t kProjectileCapacity = 64;
constexpr size_t kBoostCapacity = 32;
// How far above a node's centre the scan looks down for the ground.
constexpr float kScanHeight = 50.0f;

CharacterInstance* AsInstance(const std::shared_ptr<ICharacterInstance>& c) {
    return AsFinal<CharacterInstance>(c.get());
}

// Null for a character without a body; the queries that need a position skip such a character or
// answer false or null.
const engine::Transform* BodyTransform(const CharacterInstance& c) {
    PhysicsBody* body = c.PhysicsBody();
    return body ? body->Transform() : nullptr;
}

// Drops the height, so that a distance between two flattened points is measured on the ground
// plane.
engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

// The first scene object of the name: roots first, then every object, in creation order.
engine::GameObject* FindSceneObject(std::string_view name) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    // A root wins over a nested object of the same name, even one created earlier. Destroyed
    // objects can still be listed, so both passes skip them.
    for (engine::GameObject* go : e->RootObjects())
        if (!go->IsDestroyed() && go->name() == name) return go;
    for (engine::GameObject* go : e->AllObjects())
        if (!go->IsDestroyed() && go->name() == name) return go;
    return nullptr;
}

// A point drawn uniformly in the unit disc.
engine::Vector2 InsideUnitCircle() {
    // Draws from the enclosing square and keeps the first point that falls in the disc, which
    // keeps the spread even. About 79% of draws are kept (pi / 4), so 32 misses in a row
    // practically do not happen; the fixed point after the loop only bounds the work.
    platform::IRandom& random = platform::Random::Global();
    for (int i = 0; i < 32; ++i) {
        engine::Vector2 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
    return {1.0f, 0.0f};
}

} // namespace

Room::Room() {
    m_characterSpawnpoints.reserve(kSpawnpointCapacity);
    m_islandSpawnpoints.reserve(kSpawnpointCapacity);
    m_decoSpawnpoints.reserve(kDecoCapacity);
    m_activeCharacters.reserve(kCharacterCapacity);
    m_activeProjectiles.reserve(kProjectileCapacity);
    m_activeDungeonBoosts.reserve(kBoostCapacity);
}

Room::~Room() = default;

GameLogic::RoomLayout* Room::RoomLayout() const { return m_roomLayout.Get(); }
engine::GameObject* Room::SpawnpointRoot() const { return m_spawnpointRoot.Get(); }
engine::GameObject* Room::LayoutRoot() const { return m_layoutRoot.Get(); }
engine::NavigationGraph* Room::NavigationGraph() const { return m_navigationGraph.Get(); }

// Markers destroyed since the last refill are left out, so the result can be shorter than the
// stored list and its indices need not match.
std::vector<MarkerSpawnPointDeco*> Room::DecoSpawnpoints() const {
    std::vector<MarkerSpawnPointDeco*> out;
    out.reserve(m_decoSpawnpoints.size());
    for (const auto& marker : m_decoSpawnpoints)
        if (MarkerSpawnPointDeco* m = marker.Get()) out.push_back(m);
    return out;
}

// Writes the handle's address and its typed pointer together, since the walks trust m_typed[i]
// whenever m_typedOf[i] equals the address in the list. Both arrays must already be longer than i.
void Room::RetypeSlot(size_t i) const {
    m_typedOf[i] = m_activeCharacters[i].get();
    m_typed[i] = AsInstance(m_activeCharacters[i]);
}

// Walks the list by index beside two parallel arrays that remember the typed pointer of each slot,
// so that the type lookup is repeated only for slots whose handle changed.
template <class Wanted, class F>
void Room::ForEachLiving(const CharacterInstance* reference, Wanted&& wanted, F&& f) const {
    const size_t n = m_activeCharacters.size();
    // Growing fills the new slots with null, which differs from a real handle and so forces its
    // lookup below. An empty handle matches the null and is skipped as untyped.
    if (m_typed.size() != n) {
        m_typedOf.resize(n, nullptr);
        m_typed.resize(n, nullptr);
    }
    // One pass looks the characters up and filters them, the caller's cheap test first. The
    // callers' f only read: the list stays as it is during the walk.
    const std::shared_ptr<ICharacterInstance>* held = m_activeCharacters.data();
    // These raw pointers stay good through the walk because RetypeSlot writes into existing
    // elements and never resizes. An f that added or removed characters would leave them dangling.
    const ICharacterInstance* const* typedOf = m_typedOf.data();
    CharacterInstance* const* typed = m_typed.data();
    for (size_t i = 0; i < n; ++i) {
        if (typedOf[i] != held[i].get()) [[unlikely]]
            RetypeSlot(i);
        CharacterInstance* c = typed[i];
        // The null test comes first because wanted gets a reference.
        if (!c || !wanted(*c) || c == reference || c->IsDead()) continue;
        const engine::Transform* tm = BodyTransform(*c);
        if (!tm) continue;
        f(*c, tm->position());
    }
}

template <class F> void Room::ForEachLiving(const CharacterInstance* reference, F&& f) const {
    ForEachLiving(
        reference, [](const CharacterInstance&) { return true; }, std::forward<F>(f));
}

// Rebuilds the kept player list only when its key no longer matches, then walks just those few.
// The key is the raw bytes of the character list plus a counter of player flag changes; death and
// position are not part of it, so they are read afresh on each call.
template <class F> void Room::ForEachLivingPlayer(const CharacterInstance* reference, F&& f) const {
    // The byte comparison treats a shared_ptr as two pointer-sized words. A library with another
    // handle size must fail here, not compare or copy the wrong number of bytes.
    static_assert(sizeof(std::shared_ptr<ICharacterInstance>) == sizeof(m_playersOf[0]));
    const size_t n = m_activeCharacters.size();
    const size_t bytes = n * sizeof(m_playersOf[0]);
    // The order matters: sizes are compared before memcmp, so that it never reads past the shorter
    // buffer, and an empty list skips it because data() may then be null. m_playersKept forces the
    // first build, when two empty lists would otherwise look equal.
    if (!m_playersKept || m_playersFlags != CharacterInstance::PlayerFlagChanges() || m_playersOf.size() != n ||
        (n > 0 && std::memcmp(m_playersOf.data(), m_activeCharacters.data(), bytes) != 0)) [[unlikely]] {
        if (m_typed.size() != n) {
            m_typedOf.resize(n, nullptr);
            m_typed.resize(n, nullptr);
        }
        m_players.clear();
        for (size_t i = 0; i < n; ++i) {
            // Shares the slot lookups with ForEachLiving, so a slot typed by one walk is not
            // looked up again by the other.
            if (m_typedOf[i] != m_activeCharacters[i].get()) RetypeSlot(i);
            if (m_typed[i] && m_typed[i]->IsPlayerCharacter()) m_players.push_back(m_typed[i]);
        }
        m_playersOf.resize(n);
        // Copies the bits of the handles without counting a reference. They serve for comparison
        // only and must never be used as pointers to a character.
        if (n > 0) std::memcpy(static_cast<void*>(m_playersOf.data()), m_activeCharacters.data(), bytes);
        m_playersFlags = CharacterInstance::PlayerFlagChanges();
        m_playersKept = true;
    }
    // Each is held by the list, which has not changed.
    for (CharacterInstance* c : m_players) {
        // A dead player stays in the kept list and is passed over here, so one that is revived is
        // found again without a rebuild.
        if (c == reference || c->IsDead()) continue;
        const engine::Transform* tm = BodyTransform(*c);
        if (!tm) continue;
        f(*c, tm->position());
    }
}

// Appends to the output without clearing it, so a caller that reuses a list must empty it first.
// The character's own radius widens the reach: with radius 3, one of radius 0.5 still counts at a
// distance of 3.4.
void Room::getEnemyCharactersWithinRadius(engine::Vector3 point, float radius, const CharacterInstance* reference,
                                          CharacterList& output) const {
    const engine::Vector3 flatPoint = Flat(point);
    ForEachLiving(reference, [&](CharacterInstance& c, engine::Vector3 at) {
        if (engine::Vector3::Distance(flatPoint, Flat(at)) <= radius + c.Radius()) output.push_back(&c);
    });
}

void Room::getMatchingEnemyCharactersWithinRadius(engine::Vector3 point, float radius,
                                                  const CharacterInstance* reference, CharacterList& output,
                                                  const Acceptor& acceptor) const {
    const engine::Vector3 flatPoint = Flat(point);
    // The acceptor is asked last, for characters already in range; an empty one accepts them all.
    ForEachLiving(reference, [&](CharacterInstance& c, engine::Vector3 at) {
        if (engine::Vector3::Distance(flatPoint, Flat(at)) <= radius + c.Radius() && (!acceptor || acceptor(c)))
            output.push_back(&c);
    });
}

void Room::getEnemyCharactersWithinRadiusSortedByDistance(engine::Vector3 point, float radius,
                                                          const CharacterInstance* reference,
                                                          CharacterList& output) const {
    getEnemyCharactersWithinRadius(point, radius, reference, output);
    // Sorting starts from the reference's body, which may stand elsewhere than the point the
    // radius was measured around. The point serves only when there is no reference or it has no
    // body.
    const engine::Transform* from = reference ? BodyTransform(*reference) : nullptr;
    const engine::Vector3 origin = from ? from->position() : point;
    auto distance = [&](const CharacterInstance* c) {
        const engine::Transform* tm = c ? BodyTransform(*c) : nullptr;
        // A character without a body sorts to the end. Infinity keeps the comparison a valid
        // ordering, which std::sort requires.
        return tm ? engine::Vector3::Distance(origin, tm->position()) : std::numeric_limits<float>::infinity();
    };
    // Sorts everything in the output, including entries the caller had put there before. Equal
    // distances come out in no fixed order.
    std::sort(output.begin(), output.end(),
              [&](const CharacterInstance* a, const CharacterInstance* b) { return distance(a) < distance(b); });
}

CharacterInstance* Room::getClosestEnemyCharacter(const CharacterInstance* reference, bool lineOfSight) const {
    const engine::Transform* from = reference ? BodyTransform(*reference) : nullptr;
    if (!from) return nullptr;
    const engine::Vector3 origin = from->position();
    constexpr float kNone = std::numeric_limits<float>::infinity();
    if (!lineOfSight) {
        CharacterInstance* best = nullptr;
        float bestDistance = kNone;
        ForEachLiving(reference, [&](CharacterInstance& c, engine::Vector3 at) {
            // Measured to the character's edge, not its centre: one of radius 2 at distance 6
            // scores 4 and beats one of radius 0.5 at distance 5, which scores 4.5. The strict
            // comparison leaves a tie with the earlier one in the list.
            const float d = engine::Vector3::Distance(origin, at) - c.Radius();
            if (d < bestDistance) {
                best = &c;
                bestDistance = d;
            }
        });
        return best;
    }
    // The nearest one in sight, the earlier of equals: the candidates are tried nearest first,
    // so the rays stop at the first one seen instead of testing every nearer one met on the way.
    std::vector<SightCandidate>& candidates = m_sightCandidates;
    // The buffer is shared by all calls on this room, so what runs during the search must not
    // start another one in sight.
    candidates.clear();
    ForEachLiving(reference, [&](CharacterInstance& c, engine::Vector3 at) {
        const float d = engine::Vector3::Distance(origin, at) - c.Radius();
        // Leaves out infinite and NaN distances, so both branches of the search agree on who can
        // be chosen.
        if (d < kNone) candidates.push_back({&c, d});
    });
    while (!candidates.empty()) {
        size_t nearest = 0;
        // A repeated minimum search instead of a full sort: when the nearest is in sight, one pass
        // and one ray are enough.
        for (size_t i = 1; i < candidates.size(); ++i)
            if (candidates[i].distance < candidates[nearest].distance) nearest = i;
        CharacterInstance* c = candidates[nearest].character;
        if (lineOfSightCharacterToCharacter(reference, c)) return c;
        // An order-keeping erase, because a swap with the last element would break the rule that
        // the earlier of equals wins.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(nearest));
    }
    return nullptr;
}

CharacterInstance* Room::getClosestMatchingPlayerCharacter(const CharacterInstance* reference, bool lineOfSight) const {
    const engine::Transform* from = reference ? BodyTransform(*reference) : nullptr;
    if (!from) return nullptr;
    const engine::Vector3 origin = from->position();
    CharacterInstance* best = nullptr;
    // Starting at the limit instead of infinity makes the search range and the best so far one and
    // the same test; a player exactly at the limit is not found.
    float bestDistance = Config::ENEMY_PLAYER_SEARCH_DISTANCE;
    ForEachLivingPlayer(reference, [&](CharacterInstance& c, engine::Vector3 at) {
        const float d = engine::Vector3::Distance(origin, at) - c.Radius();
        // The ray is cast only for a player nearer than the best so far. A hidden one leaves
        // bestDistance alone, so it cannot shut out a visible one farther away.
        if (d < bestDistance && (!lineOfSight || lineOfSightCharacterToCharacter(reference, &c))) {
            best = &c;
            bestDistance = d;
        }
    });
    return best;
}

// Casts one ray between the two body positions, no longer than the gap, so that colliders behind
// the target do not matter.
bool Room::lineOfSightCharacterToCharacter(const CharacterInstance* from, const CharacterInstance* to) const {
    const engine::Transform* a = from ? BodyTransform(*from) : nullptr;
    const engine::Transform* b = to ? BodyTransform(*to) : nullptr;
    if (!a || !b) return false;
    const engine::Vector3 start = a->position();
    const engine::Vector3 delta = b->position() - start;
    const float distance = delta.Magnitude();
    auto hit = engine::Physics::Raycast(start, delta, distance, App::Layers::LineOfSightLayerMask);
    if (!hit) return true;
    const engine::CharacterController* capsule = to->PhysicsBody() ? to->PhysicsBody()->CharacterController() : nullptr;
    // The first thing hit may be the target itself, which still counts as seen. A target without a
    // controller is seen only if the ray hits nothing.
    return capsule && hit->collider.Get() == capsule;
}

bool Room::characterWithinAttackDistance(const CharacterInstance* attacker, const CharacterInstance* target) const {
    if (!attacker || !target) return false;
    // A target whose character link is not set is reported and counts as out of reach.
    if (!target->Character()) {
        engine::Log::Error("CharacterWithinAttackDistance(): target character link not completed properly: " +
                           target->ResourceKey());
        return false;
    }
    const engine::Transform* a = BodyTransform(*attacker);
    const engine::Transform* b = BodyTransform(*target);
    if (!a || !b) return false;
    engine::Vector3 targetPoint = b->position();
    targetPoint.y = 0.0f;
    // Only the target is put at height 0, so the attacker's own height adds to the distance: at
    // height 1 and 3 units away on the plane it measures about 3.16.
    return engine::Vector3::Distance(a->position(), targetPoint) <= attacker->GetAttackRange() + target->Radius();
}

std::optional<Room::CharacterList> Room::getEnemyCharactersAlongLineSegment(const engine::Ray& ray, float distance,
                                                                            const CharacterInstance* reference) const {
    std::vector<engine::RaycastHit> hits =
        engine::Physics::SphereCastAll(ray.origin, 1.0f, ray.direction, distance, App::Layers::AllCharactersLayerMask);
    // Callers can tell two cases apart: no value means the sweep met no collider, an empty list
    // means it met some but no living character other than the reference.
    if (hits.empty()) return std::nullopt;
    CharacterList characters;
    for (const engine::RaycastHit& hit : hits) {
        engine::GameObject* go = hit.gameObject();
        PhysicsBody* body = go ? go->GetComponent<PhysicsBody>() : nullptr;
        CharacterInstance* c = body ? body->AttachedCharacter() : nullptr;
        if (!c || c == reference || c->IsDead()) continue;
        // A character hit through several colliders is listed once, at the place of its first hit.
        if (std::find(characters.begin(), characters.end(), c) == characters.end()) characters.push_back(c);
    }
    return characters;
}

// Asks the interface directly, so a boss counts as alive even while it has no body, unlike in the
// spatial queries.
bool Room::isBossesAlive() const {
    for (const auto& c : m_activeCharacters)
        if (c && c->IsBoss() && !c->IsDead()) return true;
    return false;
}

void Room::getEnemyCharactersWithinRadius(engine::Vector3 point, float radius, const ICharacterInstance* reference,
                                          std::vector<ICharacterInstance*>& output) const {
    const engine::Vector3 flatPoint = Flat(point);
    // The cast is unchecked and relies on the reference being this simulation's kind; null stays
    // null and then excludes nobody. The test is repeated here because the output holds another
    // pointer type.
    ForEachLiving(static_cast<const CharacterInstance*>(reference), [&](CharacterInstance& c, engine::Vector3 at) {
        if (engine::Vector3::Distance(flatPoint, Flat(at)) <= radius + c.Radius()) output.push_back(&c);
    });
}

bool Room::characterWithinAttackDistance(const ICharacterInstance* attacker, const ICharacterInstance* target) const {
    return characterWithinAttackDistance(static_cast<const CharacterInstance*>(attacker),
                                         static_cast<const CharacterInstance*>(target));
}

// Whatever is not a player character counts as an enemy, bosses included.
bool Room::isEnemyAlive() const {
    for (const auto& c : m_activeCharacters)
        if (c && !c->IsPlayerCharacter() && !c->IsDead()) return true;
    return false;
}

engine::Vector3 Room::adjustToNearestGridPoint(engine::Vector3 point) const {
    const engine::NavigationGraph* graph = m_navigationGraph.Get();
    if (!graph) return point;
    engine::NearestNode nearest = graph->GetNearest(point, m_defaultGraphConstraint);
    return nearest ? nearest.position : point;
}

// Searches in growing steps, trying eight turns of 45 degrees at each. With a step of 1 and a
// maximum of 3 the passes run at 0, 1 and 2, so at most 24 spots are checked.
engine::Vector3 Room::calculateNearestEmptySpot(engine::Vector3 point, engine::Vector3 preferredFallbackDirection,
                                                float emptySpotRadius, float fallbackStep, float maxFallbackDistance,
                                                std::optional<int32_t> layerMask) const {
    const int32_t mask = layerMask.value_or(App::Layers::EmptySpotLayerMask);
    engine::Vector3 direction = Flat(preferredFallbackDirection);
    // Without a direction on the ground plane a random one is taken. Only its heading matters,
    // since it is normalised next.
    if (direction == engine::Vector3::Zero()) {
        const float x = InsideUnitCircle().x;
        const float y = InsideUnitCircle().y;
        direction = {x, 0.0f, y};
    }
    direction = direction.Normalized();
    // Written as a negation so that a NaN maximum also returns at once.
    if (!(maxFallbackDistance > 0.0f)) return point;
    // A step that does not advance would never reach the maximum: one pass at distance 0.
    const bool advances = fallbackStep > 0.0f && std::isfinite(fallbackStep);
    engine::Vector3 candidate = point;
    for (float d = 0.0f; d < maxFallbackDistance; d += fallbackStep) {
        for (int angle = 0; angle < 360; angle += 45) {
            const engine::Vector3 turned =
                engine::Quaternion::AngleAxis(static_cast<float>(angle), engine::Vector3::Up()) * direction;
            // Each move starts from the previous candidate, not from the point. Without snapping,
            // the eight turns would trace a closed octagon of side d; snapping to the graph can
            // make the path drift. In the pass at distance 0 the only movement comes from
            // snapping.
            candidate = adjustToNearestGridPoint(candidate + turned * d);
            if (!engine::Physics::CheckSphere(candidate, emptySpotRadius, mask)) return candidate;
        }
        if (!advances) break;
    }
    return point;
}

// Steps round the list. With 4 points, 3 gives 0 and -1 gives 0; -3 gives -2 after the remainder,
// which keeps its sign in C++, and so 2. An empty list also gives 0, which is then no valid index.
int Room::getNextCharacterSpawnpointIndex(int currentIndex) const {
    const int count = static_cast<int>(m_characterSpawnpoints.size());
    if (count == 0) return 0;
    const int next = (currentIndex + 1) % count;
    return next < 0 ? next + count : next;
}

// The result points into m_islandSpawnpoints and lasts until that list is refilled or cleared;
// null when there are no islands.
const IRoom::Spawnpoint* Room::getClosestIslandSpawnpoint(engine::Vector3 point) const {
    const Spawnpoint* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Spawnpoint& island : m_islandSpawnpoints) {
        const float d = engine::Vector3::Distance(point, island.WorldPt);
        if (d < bestDistance) {
            best = &island;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<MarkerSpawnPointDeco*> Room::getDecoSpawnpointMarkersForIsland(const Spawnpoint* island) const {
    std::vector<MarkerSpawnPointDeco*> out;
    // Islands are looked up by address, so a copy with the same position finds nothing.
    auto it = m_islandToDecoMap.find(island);
    if (it == m_islandToDecoMap.end()) return out;
    for (const auto& marker : it->second)
        if (MarkerSpawnPointDeco* m = marker.Get()) out.push_back(m);
    return out;
}

void Room::calculateIslandToDecoMapping() {
    // The old keys may point into a list that has since been refilled, so they go before anything
    // else, even when no new mapping follows.
    m_islandToDecoMap.clear();
    if (m_decoSpawnpoints.empty()) return;
    if (m_islandSpawnpoints.empty()) {
        engine::Log::Error("Decos require at least one island spawnpoint.");
        return;
    }
    // Gives every island an entry, so that one without decorations is still present with an empty
    // list.
    for (const Spawnpoint& island : m_islandSpawnpoints) m_islandToDecoMap[&island];
    for (const auto& marker : m_decoSpawnpoints) {
        MarkerSpawnPointDeco* deco = marker.Get();
        if (!deco) continue;
        if (const Spawnpoint* island = getClosestIslandSpawnpoint(deco->transform()->position()))
            m_islandToDecoMap[island].push_back(marker);
    }
}

bool Room::bindScene() {
    engine::GameObject* spawnRoot = FindSceneObject(Config::SPAWNPOINT_ROOT);
    engine::GameObject* layoutRoot = FindSceneObject(Config::LAYOUT_ROOT);
    // Both links are stored before the check, so after a failure the root that was found stays
    // bound. If both are missing, the message names only the first.
    m_spawnpointRoot = engine::Ref<engine::GameObject>(spawnRoot);
    m_layoutRoot = engine::Ref<engine::GameObject>(layoutRoot);
    m_roomLayout.Reset();
    if (spawnRoot) {
        GameLogic::RoomLayout* layout = spawnRoot->GetComponent<GameLogic::RoomLayout>();
        m_roomLayout =
            engine::Ref<GameLogic::RoomLayout>(layout ? layout : spawnRoot->AddComponent<GameLogic::RoomLayout>());
    }
    if (!spawnRoot || !layoutRoot) {
        engine::Log::Error(std::string("The room scene lacks ") +
                           (!spawnRoot ? "\"SpawnpointRoot\"" : "\"LayoutRoot\""));
        return false;
    }
    return true;
}

void Room::loadLayout(const std::string& layoutId) {
    // The id is kept even when there is no layout to load into, so later error messages still name
    // the room.
    m_activeLayoutId = layoutId;
    GameLogic::RoomLayout* layout = m_roomLayout.Get();
    if (!layout) {
        engine::Log::Error("Room " + layoutId + ": no room layout component to load into");
        return;
    }
    layout->Id = layoutId;
    // The id must be set before load(), and the stage colour is read only afterwards, so that the
    // mood gets the colour the layout holds once loaded.
    layout->load();
    // Drawing takes the same colour for the sky and switches fog and ambient light on.
    if (GameLogic::ActiveDungeon* dungeon = ActiveDungeon()) dungeon->Mood().FogColor = layout->StageColor;
}

bool Room::RandomHeroSpawnpoint() const {
    const GameLogic::RoomLayout* layout = m_roomLayout.Get();
    return layout && layout->RandomHeroSpawnpoint;
}

void Room::destroyAllDungeonBoosts() {
    // Last first; each box takes itself out of the active room's list, and a room that is not
    // the active one forgets what is left.
    const std::vector<DungeonBoost*> boxes = m_activeDungeonBoosts;
    // Walks the copy because destroy() can erase from the member list, which would invalidate
    // iterators into it.
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) (*it)->destroy();
    m_activeDungeonBoosts.clear();
}

void Room::destroyAllProjectiles() {
    // As the boxes: each shot takes itself out of the active room's list; a room that is not
    // the active one forgets what is left.
    const std::vector<ProjectileInstance*> shots = m_activeProjectiles;
    for (auto it = shots.rbegin(); it != shots.rend(); ++it) (*it)->destroy();
    m_activeProjectiles.clear();
}

void Room::flagAllDungeonBoostsForOffscreenDestroy() {
    // Walks the live list, so flagging a box must not remove it on the spot.
    for (DungeonBoost* box : m_activeDungeonBoosts) box->flagForOffscreenDestroy();
}

void Room::refillCharacterSpawnpoints() {
    // Refilling breaks pointers to the earlier points.
    m_characterSpawnpoints.clear();
    if (engine::GameObject* root = m_spawnpointRoot.Get())
        for (engine::Transform* child : root->transform()->children())
            if (child->gameObject()->GetComponent<MarkerSpawnPoint>())
                m_characterSpawnpoints.push_back({child->position(), child->rotation()});
    // A room without markers is reported but not refused: the list stays empty and the ground
    // height falls back to 0.
    if (m_characterSpawnpoints.empty()) {
        engine::Log::Error("Room " + m_activeLayoutId + " has no character spawn point");
        m_worldGroundPosY = 0.0f;
        return;
    }
    m_worldGroundPosY = m_characterSpawnpoints.front().WorldPt.y;
}

void Room::refillLayoutMarkers() {
    engine::GameObject* root = m_layoutRoot.Get();
    m_navigationGraph = engine::Ref<engine::NavigationGraph>(
        root ? root->GetComponentInChildren<engine::NavigationGraph>(true) : nullptr);
    // The room's scene links must be bound first: a null root leaves no graph, islands or
    // decorations to find here.
    m_grounds.Watch(root);
    m_islandSpawnpoints.clear();
    m_decoSpawnpoints.clear();
    if (root) {
        for (MarkerSpawnPointIsland* island : root->GetComponentsInChildren<MarkerSpawnPointIsland>())
            m_islandSpawnpoints.push_back({island->transform()->position(), island->transform()->rotation()});
        for (MarkerSpawnPointDeco* deco : root->GetComponentsInChildren<MarkerSpawnPointDeco>())
            m_decoSpawnpoints.emplace_back(deco);
    }
    if (!m_navigationGraph)
        engine::Log::Error("Room " + m_activeLayoutId + " has no navigation graph below \"LayoutRoot\"");
    // Must wait until the island list is complete, because the map keeps addresses of its elements
    // and a later push_back could move them.
    calculateIslandToDecoMapping();
    // The decorations are placed here, before the graph is scanned, so that the ones that block
    // the way are obstacles to path finding; a seamless floor keeps the room's decorations.
    if (IDecoSpawningSystem* decos = Binder::DecoSpawningSystem()) decos->loadAllDecos(this);
}

void Room::scanNavigationGraph() {
    engine::NavigationGraph* graph = m_navigationGraph.Get();
    // Without a graph there is nothing to scan; refillLayoutMarkers has already logged that.
    if (!graph) return;
    const int32_t groundMask = App::Layers::GroundLayerMask;
    // Characters are not walls: a monster standing somewhere during a scan or a bounded update
    // would otherwise close its node until the next one. The occupancy tags route around them.
    const int32_t blockingMask = App::Layers::PathfindingLayerMask & ~groundMask & ~App::Layers::AllCharactersLayerMask;
    // Slightly under half a node, so the probe stays inside its own cell: a node size of 1 gives a
    // radius of 0.45 and a sphere 0.9 wide. An obstacle wholly in the next cell does not close
    // this one.
    const float radius = graph->Graph().NodeSize() * 0.45f;
    graph->Scan([groundMask, blockingMask, radius](int, int, engine::Vector3 centre) {
        engine::GridNodeSample sample;
        auto ground =
            engine::Physics::Raycast(centre + engine::Vector3::Up() * kScanHeight, engine::Vector3::Down(),
                                     engine::Physics::kInfinity, groundMask, engine::QueryTriggerInteraction::Ignore);
        // No ground below means no way through; the height falls back to the node's centre so that
        // the sample is still filled.
        if (!ground) {
            sample.walkable = false;
            sample.height = centre.y;
            return sample;
        }
        sample.height = ground->point.y;
        // Lifts the sphere so that its lowest point is 0.05 above the ground: with ground at 0 and
        // a radius of 0.45 its centre lies at 0.5. Obstacles flatter than that gap do not close
        // the node.
        const engine::Vector3 probe{centre.x, ground->point.y + radius + 0.05f, centre.z};
        sample.walkable =
            !engine::Physics::CheckSphere(probe, radius, blockingMask, engine::QueryTriggerInteraction::Ignore);
        return sample;
    });
}

void Room::addPersistentCharacters() {
    GameState* state = Binder::GameState();
    if (!state) return;
    // The search by handle makes a repeated call harmless: a character already in the room is not
    // added twice.
    for (const auto& character : state->PersistentCharacters)
        if (character &&
            std::find(m_activeCharacters.begin(), m_activeCharacters.end(), character) == m_activeCharacters.end())
            m_activeCharacters.push_back(character);
}

// Leaves the end condition and the starting spawn point index as they are; detach resets the
// index.
void Room::resetFloorFlags() {
    m_completionTriggered = false;
    m_mainBossSummoned = false;
    m_rareEnemySummoned = false;
    m_numMobsSpawned = 0;
}

void Room::detach() {
    // Comes first, while the room's links and marker lists still stand for the system that is
    // handed this room.
    if (IDecoSpawningSystem* decos = Binder::DecoSpawningSystem()) decos->unloadAllDecos(this);
    // Holds the run through the whole method, since the last step needs it after the member link
    // has been cleared. Characters, projectiles and boost boxes are not touched here; their own
    // steps remove them.
    std::shared_ptr<GameLogic::ActiveDungeon> dungeon = m_activeDungeon.lock();
    m_activeDungeon.reset();
    m_activeLayoutId.clear();
    m_roomLayout.Reset();
    m_layoutRoot.Reset();
    m_spawnpointRoot.Reset();
    m_characterSpawnpoints.clear();
    m_islandSpawnpoints.clear();
    m_decoSpawnpoints.clear();
    m_grounds.Clear();
    m_islandToDecoMap.clear();
    m_playerStartingSpawnpointIndex = 0;
    m_worldGroundPosY = 0.0f;
    // The graph's object is destroyed before the link to it is dropped, as the link is the way to
    // reach it.
    if (engine::NavigationGraph* graph = m_navigationGraph.Get()) engine::GameObject::Destroy(graph->gameObject());
    m_navigationGraph.Reset();
    // Last: the run may hold the only reference to this room.
    if (dungeon && dungeon->GetActiveRoom() == this) dungeon->SetActiveRoom(nullptr);
}

} // namespace GameLogic
