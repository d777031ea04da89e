#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class PhysicsWorld;

// A body the physics step carries along: each fixed step a body that is not kinematic gains
// gravity (when it uses it) and moves by its velocity; a position asked for by MovePosition is
// taken at the next step instead, kinematic or not. Bodies pass through every collider (there
// are no dynamics). The colliders on a body's own object report trigger contacts, which need
// a body or a controller on at least one side.
class Rigidbody final : public Component {
public:
    Vector3 velocity() const { return m_velocity; }
    void SetVelocity(Vector3 v) { m_velocity = v; }
    bool useGravity() const { return m_useGravity; }
    void SetUseGravity(bool use) { m_useGravity = use; }
    bool isKinematic() const { return m_isKinematic; }
    void SetIsKinematic(bool kinematic) { m_isKinematic = kinematic; }
    void MovePosition(Vector3 position) { m_target = position; }
    Vector3 position() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    Vector3 m_velocity;
    std::optional<Vector3> m_target;
    bool m_useGravity = true;
    bool m_isKinematic = false;
    PhysicsWorld* m_world = nullptr;
};

} // namespace engine
