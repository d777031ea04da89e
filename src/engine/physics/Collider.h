#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ITransformWatcher.h"
#include "engine/Ref.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Shape.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// How a collider takes part in controller moves: obstacles hold controllers back, grounds
// carry them (and never hold them back), controllers are the moving capsules themselves.
enum class ColliderRole : uint8_t { Obstacle, Ground, Controller };

// Base of the colliders. A collider is in the physics world (queries, moves, contacts) exactly
// while it is enabled on an active object: disabling, deactivating or destroying it takes it out
// at once. Its shape follows its transform without further calls.
class Collider : public Component, private ITransformWatcher {
public:
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    ColliderRole role() const { return m_role; }

    // The shape in world space now.
    Shape WorldShape() const { return ComputeShape(); }
    Bounds bounds() const { return WorldShape().GetBounds(); }
    // The nearest point of the collider to p (p itself when inside).
    Vector3 ClosestPoint(Vector3 p) const { return WorldShape().ClosestPoint(p); }
    // The enabled rigid body on the same object, if any.
    Rigidbody* attachedRigidbody() const;

    int layer() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    bool inWorld() const { return m_world != nullptr; }
    Ref<Collider> GetRef() { return Ref<Collider>(this); }

protected:
    explicit Collider(ColliderRole role) : m_role(role) {}
    virtual Shape ComputeShape() const = 0;
    // Subclasses call this when a shape setting changed.
    void ShapeChanged();
    PhysicsWorld* world() const { return m_world; }

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    friend class GameObject;
    void OnTransformChanged() override;
    // Its object moved to another layer.
    void LayerChanged();

    PhysicsWorld* m_world = nullptr;
    uint32_t m_slot = 0;
    ColliderRole m_role;
    bool m_isTrigger = false;
};

} // namespace engine
