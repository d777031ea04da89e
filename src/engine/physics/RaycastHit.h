#pragma once
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Collider.h"

namespace engine {

// What a ray or sphere cast touched. The collider reads as gone once it is destroyed.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;      // on the collider's surface
    Vector3 normal;     // the surface normal there, toward the caster
    float distance = 0; // along the cast, from its origin

    GameObject* gameObject() const {
        Collider* c = collider.Get();
        return c ? c->gameObject() : nullptr;
    }
    Transform* transform() const {
        Collider* c = collider.Get();
        return c ? c->transform() : nullptr;
    }
};

} // namespace engine
