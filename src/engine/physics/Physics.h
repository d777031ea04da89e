/*
 * Declares the static entry point through which game code queries and configures physics without
 * holding a world. Casts take an origin and direction or a Ray, and both forms end in the same
 * world query. Layer mask and trigger handling are filters on each query, independent of the layer
 * collision matrix.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// The current engine's physics world (see PhysicsWorld for what each query means). Without an
// engine every query finds nothing.
class Physics {
public:
    // The default reach of the casts: no limit on distance.
    static constexpr float kInfinity = INFINITY;
    using Triggers = QueryTriggerInteraction;

    // The direction need not be unit length, as the world normalises it: (0, 0, 10) with
    // maxDistance 5 still reaches 5 units. A ray starting inside a round shape does not hit that
    // shape.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                             int32_t layerMask = kAllLayers, Triggers triggers = Triggers::Collide);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             int32_t layerMask = kAllLayers, Triggers triggers = Triggers::Collide);
    // Whether Raycast would hit anything, without the hit.
    static bool CheckRay(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                         int32_t layerMask = kAllLayers, Triggers triggers = Triggers::Collide);
    // Gives one hit per collider, not one per surface crossed.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                              int32_t layerMask = kAllLayers, Triggers triggers = Triggers::Collide);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int32_t layerMask = kAllLayers, Triggers triggers = Triggers::Collide);
    // The radius must be finite and not negative, else nothing is found. It comes before the
    // direction here but after the ray in the Ray form.
    static std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction,
                                                float maxDistance = kInfinity, int32_t layerMask = kAllLayers,
                                                Triggers triggers = Triggers::Collide);
    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kInfinity,
                                                int32_t layerMask = kAllLayers, Triggers triggers = Triggers::Collide);
    static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                 float maxDistance = kInfinity, int32_t layerMask = kAllLayers,
                                                 Triggers triggers = Triggers::Collide);
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                                 int32_t layerMask = kAllLayers, Triggers triggers = Triggers::Collide);
    // Results come in order of instance id, not of distance.
    static std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius, int32_t layerMask = kAllLayers,
                                                    Triggers triggers = Triggers::Collide);
    // Replaces the list's contents and returns its new size: a list of 5 handles with 2 colliders
    // found ends with 2. Passing the same list again reuses its storage.
    static size_t OverlapSphereNonAlloc(Vector3 center, float radius, std::vector<Ref<Collider>>& results,
                                        int32_t layerMask = kAllLayers, Triggers triggers = Triggers::Collide);
    // Stops at the first overlap found.
    static bool CheckSphere(Vector3 center, float radius, int32_t layerMask = kAllLayers,
                            Triggers triggers = Triggers::Collide);

    static Vector3 gravity();
    // Affects bodies that use gravity and are not kinematic, from the next step on.
    static void SetGravity(Vector3 gravity);
    // The layer collision matrix (controller moves and trigger contacts): a setting of the
    // program that every world starts from, set with or without a world (the current one
    // follows at once). The getters read the current world's, else the setting.
    static LayerCollisionMatrix& layerCollisions();
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // Bit n stands for layer n. With only the pair 3 and 5 ignored, the mask of layer 3 lacks bit
    // 5 and reads -33; a layer outside 0..31 gives 0.
    static int32_t GetLayerCollisionMask(int layer);
    // Queries and controller moves sync by themselves first, so this is for bringing the world up
    // to date at a chosen moment.
    static void SyncTransforms();
};

} // namespace engine
