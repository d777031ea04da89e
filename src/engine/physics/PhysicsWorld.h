#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"
#include "engine/physics/SpatialHash.h"

namespace engine {

class CharacterController;
class Component;
class GameObject;
class Rigidbody;
class Transform;

// One engine's physics: the colliders in play filed in a spatial hash, the queries, controller
// moves, rigid bodies and trigger contacts. The engine runs Step after each fixed step's fixed
// updates. Queries always see the transforms as they are now. Results come in a fixed order
// for the same scene built the same way.
class PhysicsWorld {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 gravity() const { return m_gravity; }
    void SetGravity(Vector3 g) { m_gravity = g; }
    LayerCollisionMatrix& layerCollisions() { return m_layers; }
    const LayerCollisionMatrix& layerCollisions() const { return m_layers; }
    float cellSize() const { return m_hash.cellSize(); }
    // Only while no collider is in the world.
    bool SetCellSize(float size) { return m_hash.SetCellSize(size); }
    size_t colliderCount() const { return m_count; }

    // The first collider a ray enters; a collider the ray starts inside is not hit.
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                      int32_t layerMask = kAllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Whether the ray enters any collider: Raycast's answer without working out which.
    bool CheckRay(Vector3 origin, Vector3 direction, float maxDistance = kInfinity, int32_t layerMask = kAllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Every collider the ray enters, nearest first.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                       int32_t layerMask = kAllLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // A sphere swept along a ray: the first collider it touches. Colliders the sphere already
    // touches at the start are hit at distance 0, with the reversed direction as normal and
    // their point nearest the origin.
    std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance = kInfinity,
                                         int32_t layerMask = kAllLayers,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                          float maxDistance = kInfinity, int32_t layerMask = kAllLayers,
                                          QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Every collider that touches or overlaps the sphere.
    std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, int32_t layerMask = kAllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // The same into a caller's list (cleared first, its storage reused); returns the count.
    size_t OverlapSphereNonAlloc(Vector3 center, float radius, std::vector<Ref<Collider>>& results,
                                 int32_t layerMask = kAllLayers,
                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Whether any collider touches the sphere.
    bool CheckSphere(Vector3 center, float radius, int32_t layerMask = kAllLayers,
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // One physics step: bodies move, then trigger contacts are found and reported.
    void Step(float deltaTime);
    // Brings every collider that moved up to date (queries and steps do this themselves).
    void SyncTransforms();

    // Wiring for colliders, controllers and bodies.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkDirty(Collider& collider);
    void LayerChanged(Collider& collider);
    // With transformY, the object's world height is set to it after the move (unless already
    // equal) before the controller is refiled.
    CollisionFlags Move(CharacterController& controller, Vector3 motion, bool& grounded,
                        const float* transformY = nullptr);
    static void SetHeight(Transform& t, float y);
    void Turn(CharacterController& controller, Quaternion rotation);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

private:
    struct Proxy {
        Collider* collider = nullptr; // null: a free slot
        Ref<Collider> ref;
        Shape shape;
        Bounds bounds;
        uint64_t order = 0; // its collider's instance id: ties and lists go by it, not by filing
        ColliderRole role = ColliderRole::Obstacle;
        int layer = 0; // its object's, kept here and with its cell entries
        bool trigger = false;
        bool hasBody = false;
        bool dirty = false;
    };
    // A trigger contact: the pair by instance id, a handle that stays with a collider however
    // often it is refiled (a handler may take a collider out and put it back, into another slot).
    struct Contact {
        uint64_t first, second; // instance ids, smaller first
        bool triggerFirst;
        uint64_t triggerId() const { return triggerFirst ? first : second; }
        uint64_t otherId() const { return triggerFirst ? second : first; }
        bool operator<(const Contact& o) const { return first != o.first ? first < o.first : second < o.second; }
    };

    // Brings moved colliders up to date when there are any.
    void Sync() {
        if (!m_dirty.empty()) SyncTransforms();
    }
    static uint32_t TagOf(const Proxy& p);
    // Whether it is filed as staying put: neither a controller nor on an object with a body, the
    // colliders that move.
    static bool Settled(const Proxy& p) { return p.role != ColliderRole::Controller && !p.hasBody; }
    // SetPosition(world) then SetHeight(y) as one change of the transform.
    static void PlaceAt(Transform& t, Vector3 world, float y);
    // A query's filter as one word: bit (layer), and bit (32 + layer) when triggers count, so
    // that a filed tag is tested with one shift.
    static uint64_t Allowed(int32_t layerMask, QueryTriggerInteraction triggers) {
        const uint64_t layers = static_cast<uint32_t>(layerMask);
        return triggers == QueryTriggerInteraction::Ignore ? layers : layers | (layers << 32);
    }
    static bool Passes(uint32_t tag, uint64_t allowed) { return (allowed >> (tag & 63u)) & 1u; }
    static constexpr uint32_t kTagTriggerBit = 1u << 5;
    RaycastHit MakeHit(const Proxy& p, Vector3 origin, Vector3 direction, bool sphere, float radius,
                       const Shape::CastHit& h) const;
    // Brings the world up to date and checks a cast's arguments.
    bool PrepareCast(Vector3 origin, Vector3 direction, float maxDistance, float radius, Vector3& unit);
    template <class F>
    void ForEachSweptCandidate(Vector3 origin, Vector3 direction, float radius, float maxDistance, F&& f);
    // accept(entry) says whether the filed collider counts; none that fails Passes with allowed
    // does.
    // With kAny, the first hit the walk meets rather than the nearest.
    template <bool kAny = false, class Accept>
    std::optional<std::pair<uint32_t, Shape::CastHit>> FirstAlongRay(Vector3 origin, Vector3 direction,
                                                                     float maxDistance, uint64_t allowed,
                                                                     Accept&& accept);
    // Move's phases: what the move may meet, filed into m_near and m_supports; the slide on the
    // ground plane (true when something held it back); the support below the probe (its drop
    // from the probe, no further than given); the placing and refiling.
    void GatherMoveCandidates(uint32_t self, const Shape& start, Vector2 rest, float probeY);
    bool SlideAlongObstacles(const Shape& start, Vector2 rest, Vector2& pos) const;
    bool FindSupport(Vector3 probe, float& drop) const;
    void PlaceMoved(CharacterController& controller, Vector3 displacement, const float* transformY);
    bool HasBody(const GameObject* object) const;
    // The collider of that instance id while it is in this world.
    Collider* Live(uint64_t instanceId) const {
        const auto it = m_slotOf.find(instanceId);
        return it == m_slotOf.end() ? nullptr : m_proxies[it->second].collider;
    }
    void RefreshBodies(GameObject& object);
    void Integrate(float deltaTime);
    void FindContacts();
    void DropContacts(uint64_t instanceId);
    // Tells self's handlers of a contact with other starting or ending.
    void Notify(Collider& self, Collider& other, bool enter);

    SpatialHash m_hash;
    LayerCollisionMatrix m_layers;
    Vector3 m_gravity{0, -9.81f, 0};
    std::vector<Proxy> m_proxies;
    std::vector<uint32_t> m_free;
    std::unordered_map<uint64_t, uint32_t> m_slotOf; // by instance id, the colliders in the world
    std::vector<uint32_t> m_dirty;
    std::vector<uint32_t> m_triggers;
    std::vector<Rigidbody*> m_bodies;
    std::vector<Contact> m_contacts;
    std::vector<Contact> m_found;
    std::vector<Contact> m_exits, m_enters; // storage kept between steps
    std::vector<std::pair<uint64_t, uint32_t>> m_overlaps;
    // What a controller move may meet, as filed: the grid is left alone until the move ends.
    std::vector<const SpatialHash::Entry*> m_near;     // what may hold it back
    std::vector<const SpatialHash::Entry*> m_supports; // what it may stand on
    std::vector<std::shared_ptr<Component>>
        m_handlers; // of the contact events being told  // (order, slot) of an overlap query
    size_t m_count = 0;
};

} // namespace engine
