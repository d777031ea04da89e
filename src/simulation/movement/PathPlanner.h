#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/pathfinding/Path.h"

namespace GameLogic {

class CharacterInstance;
class PhysicsBody;

// Follows paths for one character body: asks the body's path requester for a path to the
// character's goal at a steady rhythm (often for the hero, about every 1.3 s for monsters, at
// staggered times) and keeps the latest successful path with the waypoint the character is
// heading for. The pursuit behaviour reads it and advances the waypoint itself.
class PathPlanner final : public engine::Component {
public:
    // A waypoint closer than this on the ground plane counts as reached.
    float MoveNextDist = 1.2f;

    GameLogic::PhysicsBody* PhysicsBody() const { return m_physicsBody.Get(); }
    void SetPhysicsBody(GameLogic::PhysicsBody* body) { m_physicsBody = engine::Ref<GameLogic::PhysicsBody>(body); }

    // The latest successful path, held by the planner; none before the first or after a failure.
    const engine::PathPtr& ActivePath() const { return m_activePath; }
    // Its smoothed waypoints; null without an active path.
    const std::vector<engine::Vector3>* ActiveVectorPath() const {
        return m_activePath ? &m_activePath->VectorPath() : nullptr;
    }
    int ActiveWaypoint() const { return m_activeWaypoint; }
    void SetActiveWaypoint(int index) { m_activeWaypoint = index; }
    // Physics time at which the next request is due.
    double NextRepath() const { return m_nextRepath; }

    // To the target's body position, else to the manual target point; nothing (not even a new
    // due time) without either.
    void recalculatePath();
    // Sets the next due time and asks for a path from the body's position to the point; the
    // answer comes on a later frame through onPathComplete.
    void recalculatePath(engine::Vector3 targetWorldPt);
    // Takes the finished path (a failed one leaves the character without a path) and skips the
    // waypoints the body has passed while it was being computed.
    void onPathComplete(const engine::PathPtr& path);

protected:
    void FixedUpdate() override;
    void OnDisable() override;

private:
    // recalculatePath(point) for a body; the character may be gone.
    void Request(GameLogic::PhysicsBody& body, CharacterInstance* character, engine::Vector3 targetWorldPt);
    void ReleaseActivePath();
    void CatchUp(const engine::Path& path);

    engine::Ref<GameLogic::PhysicsBody> m_physicsBody;
    engine::PathPtr m_activePath;
    int m_activeWaypoint = 0;
    double m_nextRepath = 0;
};

} // namespace GameLogic
