#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/physics/Bounds.h"

namespace engine {
class Collider;
}

namespace GameLogic {

// On a scene object whose collider blocks walking and can move: every few seconds it compares
// the collider's bounds with the bounds it last sent and has the navigation graph re-read the
// region the collider left and the one it entered, once the change is larger than the update
// error. The collider's object is put on the obstacle layer when the component starts.
class DungeonObstacle final : public engine::Component {
public:
    // Set in the scene; else the first collider on the object or below it is taken on start.
    engine::Collider* Collider() const { return m_collider.Get(); }
    void SetCollider(engine::Collider* collider);

    const engine::Bounds& PrevBounds() const { return m_prevBounds; }
    double NextRefresh() const { return m_nextRefresh; }

    float m_updateError = 1.0f;
    float m_refreshRate = 5.0f;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void DoUpdateGraphs();

    engine::Ref<engine::Collider> m_collider;
    engine::Bounds m_prevBounds;
    double m_nextRefresh = 0;
    bool m_firstCheckDone = false;
};

} // namespace GameLogic
