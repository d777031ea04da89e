/*
 * Forwards static calls to the physics world of whichever engine is current, looked up afresh on
 * each call. With no engine, queries return empty results and changes to the world are dropped.
 * The layer matrix differs: it also lives here as a program-wide setting, which a world takes over
 * when it is constructed, so it can be set before any engine exists.
 */
#include "engine/physics/Physics.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// Null without a current engine, so callers test it before use.
PhysicsWorld* World() {
    Engine* e = Engine::Current();
    return e ? &e->Physics() : nullptr;
}
} // namespace

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                                           Triggers triggers) {
    auto* w = World();
    // An empty result can also mean refused input: a direction that is zero or not finite, or a
    // negative distance.
    return w ? w->Raycast(origin, direction, maxDistance, layerMask, triggers) : std::nullopt;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int32_t layerMask, Triggers triggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::CheckRay(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask, Triggers triggers) {
    auto* w = World();
    // The world stops at the first accepted hit instead of looking for the nearest, so this costs
    // no more than it must.
    return w && w->CheckRay(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                                            Triggers triggers) {
    auto* w = World();
    // Sorted nearest first, with equal distances in order of the colliders' instance ids.
    return w ? w->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask, Triggers triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                              int32_t layerMask, Triggers triggers) {
    auto* w = World();
    // A hit at distance 0 reports the collider's closest point to the origin as its contact point.
    return w ? w->SphereCast(origin, radius, direction, maxDistance, layerMask, triggers) : std::nullopt;
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int32_t layerMask,
                                              Triggers triggers) {
    return SphereCast(ray.origin, radius, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int32_t layerMask, Triggers triggers) {
    auto* w = World();
    return w ? w->SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers)
             : std::vector<RaycastHit>{};
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int32_t layerMask,
                                               Triggers triggers) {
    return SphereCastAll(ray.origin, radius, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, int32_t layerMask, Triggers triggers) {
    auto* w = World();
    return w ? w->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Ref<Collider>>{};
}

size_t Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::vector<Ref<Collider>>& results,
                                      int32_t layerMask, Triggers triggers) {
    auto* w = World();
    if (!w) {
        // The caller's list may hold handles from an earlier query; they must not pass for results
        // of this one.
        results.clear();
        return 0;
    }
    return w->OverlapSphereNonAlloc(center, radius, results, layerMask, triggers);
}

bool Physics::CheckSphere(Vector3 center, float radius, int32_t layerMask, Triggers triggers) {
    auto* w = World();
    return w && w->CheckSphere(center, radius, layerMask, triggers);
}

Vector3 Physics::gravity() {
    auto* w = World();
    // Without a world this fixed default is returned, whatever was set on an earlier world.
    return w ? w->gravity() : Vector3{0, -9.81f, 0};
}

void Physics::SetGravity(Vector3 gravity) {
    // Not remembered without a world, unlike the layer matrix.
    if (auto* w = World()) w->SetGravity(gravity);
}

LayerCollisionMatrix& Physics::layerCollisions() {
    // Built on first use, so it is ready whenever the first world's constructor asks for it.
    static LayerCollisionMatrix matrix;
    return matrix;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Written twice on purpose: the setting serves worlds created later, while the current world
    // consults its own matrix during moves and contacts.
    layerCollisions().IgnoreLayerCollision(a, b, ignore);
    if (auto* w = World()) w->layerCollisions().IgnoreLayerCollision(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    auto* w = World();
    return (w ? w->layerCollisions() : layerCollisions()).GetIgnoreLayerCollision(a, b);
}

int32_t Physics::GetLayerCollisionMask(int layer) {
    auto* w = World();
    return (w ? w->layerCollisions() : layerCollisions()).CollisionMask(layer);
}

void Physics::SyncTransforms() {
    // Refiles the colliders marked as changed since the last sync.
    if (auto* w = World()) w->SyncTransforms();
}

} // namespace engine
