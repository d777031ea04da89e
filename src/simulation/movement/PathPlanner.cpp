#include "simulation/movement/PathPlanner.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/pathfinding/PathRequester.h"
#include "platform/Random.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/movement/PhysicsBody.h"

namespace GameLogic {
namespace {

constexpr float kPlayerRepathMin = 0.1f, kPlayerRepathMax = 0.3f;
constexpr float kMonsterRepathMin = 1.25f, kMonsterRepathMax = 1.5f;
// The probes that catch up with the movement made during a request walk in steps of this
// share of MoveNextDist.
constexpr float kCatchUpStepShare = 0.6f;

float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

} // namespace

void PathPlanner::FixedUpdate() {
    // The clock first: most steps are not due, and resolving the body's handle is not free.
    if (engine::Time::fixedTime() < m_nextRepath) return;
    recalculatePath();
}

void PathPlanner::recalculatePath() {
    GameLogic::PhysicsBody* body = m_physicsBody.Get();
    CharacterInstance* character = body ? body->AttachedCharacter() : nullptr;
    if (!character) return;
    if (CharacterInstance* target = character->TargetCharacter(); target && target->PhysicsBody()) {
        Request(*body, character, target->BodyPosition());
    } else if (character->ManualTargetPos() != engine::Vector3::Zero()) {
        Request(*body, character, character->ManualTargetPos());
    }
}

void PathPlanner::recalculatePath(engine::Vector3 targetWorldPt) {
    GameLogic::PhysicsBody* body = m_physicsBody.Get();
    CharacterInstance* character = body ? body->AttachedCharacter() : nullptr;
    if (body) {
        Request(*body, character, targetWorldPt);
    } else {
        m_nextRepath =
            engine::Time::fixedTime() + platform::Random::Global().Range(kMonsterRepathMin, kMonsterRepathMax);
    }
}

void PathPlanner::Request(GameLogic::PhysicsBody& body, CharacterInstance* character, engine::Vector3 targetWorldPt) {
    const bool player = character && character->IsPlayerCharacter();
    m_nextRepath =
        engine::Time::fixedTime() + (player ? platform::Random::Global().Range(kPlayerRepathMin, kPlayerRepathMax)
                                            : platform::Random::Global().Range(kMonsterRepathMin, kMonsterRepathMax));
    engine::PathRequester* requester = body.PathRequester();
    engine::Transform* tm = body.Transform();
    if (!requester || !tm) return;
    // The requester drops its pending request when it is disabled or destroyed, and with it
    // this callback; the handle covers the planner going first.
    engine::Ref<PathPlanner> self(this);
    requester->StartPath(tm->position(), targetWorldPt, [self](const engine::PathPtr& path) {
        if (PathPlanner* planner = self.Get()) planner->onPathComplete(path);
    });
}

void PathPlanner::onPathComplete(const engine::PathPtr& path) {
    ReleaseActivePath();
    if (!path || path->Error()) return;
    m_activePath = path;
    m_activeWaypoint = 0;
    CatchUp(*path);
}

void PathPlanner::CatchUp(const engine::Path& path) {
    GameLogic::PhysicsBody* body = m_physicsBody.Get();
    engine::Transform* tm = body ? body->Transform() : nullptr;
    const std::vector<engine::Vector3>& points = path.VectorPath();
    if (!tm || points.empty()) return;
    const engine::Vector3 position = tm->position();
    engine::Vector3 start = path.StartPoint();
    start.y = position.y;
    const engine::Vector3 offset = position - start;
    const float moved = offset.Magnitude();
    const engine::Vector3 direction = moved > 0 ? offset / moved : engine::Vector3::Zero();
    const int last = static_cast<int>(points.size()) - 1;
    const float step = kCatchUpStepShare * MoveNextDist;
    if (!(step > 0)) return;
    // Probes beyond the path's reach can pass no waypoint; the bound and the integer count keep a
    // far teleport from stepping forever (a float sum stops growing past about 1.7e7).
    float reach = 0.0f;
    for (const engine::Vector3& point : points) reach = std::max(reach, FlatDistance(start, point));
    const float span = std::min(reach + MoveNextDist, moved);
    const long probes = span >= 0.0f ? static_cast<long>(span / step) : -1;
    for (long i = 0; i <= probes; ++i) {
        const engine::Vector3 probe = start + direction * (static_cast<float>(i) * step);
        while (m_activeWaypoint < last && FlatDistance(points[m_activeWaypoint], probe) < MoveNextDist)
            ++m_activeWaypoint;
    }
}

void PathPlanner::ReleaseActivePath() {
    m_activePath.reset();
    m_activeWaypoint = 0;
}

void PathPlanner::OnDisable() { ReleaseActivePath(); }

} // namespace GameLogic
