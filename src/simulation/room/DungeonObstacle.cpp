/*
 * Keeps the navigation graph in step with a collider that moves. Start finds the collider, and
 * Update compares its box with the last one sent at randomly spaced times, calling DoUpdateGraphs
 * when they differ enough. The check waits until the graph has been scanned once.
 */
#include "simulation/room/DungeonObstacle.h"

#include <cmath>

#include "app/config/Layers.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/pathfinding/NavigationGraph.h"
#include "engine/physics/Collider.h"
#include "platform/Random.h"

namespace GameLogic {
namespace {

constexpr float kFirstCheckDelayMax = 1.5f;
constexpr float kRefreshFactorMin = 0.75f, kRefreshFactorMax = 1.25f;

float Volume(const engine::Bounds& b) {
    const engine::Vector3 size = b.size();
    return std::fabs(size.x * size.y * size.z);
}

bool Differs(engine::Vector3 a, engine::Vector3 b, float error) {
    return std::fabs(a.x - b.x) > error || std::fabs(a.y - b.y) > error || std::fabs(a.z - b.z) > error;
}

engine::Bounds Enclosing(engine::Bounds b, const engine::Bounds& other) {
    b.Encapsulate(other);
    return b;
}

} // namespace

void DungeonObstacle::SetCollider(engine::Collider* collider) { m_collider = engine::Ref<engine::Collider>(collider); }

void DungeonObstacle::Start() {
    if (!m_collider.Get()) {
        engine::Collider* found = gameObject()->GetComponent<engine::Collider>();
        if (!found) found = gameObject()->GetComponentInChildren<engine::Collider>(true);
        m_collider = engine::Ref<engine::Collider>(found);
    }
    engine::Collider* collider = m_collider.Get();
    if (!collider) {
        engine::Log::Warning("DungeonObstacle on \"" + gameObject()->name() + "\" has no collider; it is switched off");
        // Switching off stops the updates, which would have nothing to measure.
        SetEnabled(false);
        return;
    }
    collider->gameObject()->SetLayer(App::Layers::OBSTACLES);
}

// Forgets the box sent before a disable, so the next check does not compare with it.
void DungeonObstacle::OnEnable() { m_prevBounds = {}; }

void DungeonObstacle::Update() {
    engine::NavigationGraph* graph = engine::NavigationGraph::Active();
    if (!graph || !(graph->LastScanTime() > 0)) return;
    const double now = engine::Time::time();
    if (now < m_nextRefresh) return;
    // The first pass only picks a random start within 1.5 seconds, so obstacles created together
    // do not all check in the same frame. Enabling again does not repeat it.
    if (!m_firstCheckDone) {
        m_firstCheckDone = true;
        m_nextRefresh = now + platform::Random::Global().Range(0.0f, kFirstCheckDelayMax);
        return;
    }
    if (engine::Collider* collider = m_collider.Get()) {
        const engine::Bounds current = collider->bounds();
        // The joint box reaches past the current one only where the last sent box lies outside it.
        const engine::Bounds both = Enclosing(current, m_prevBounds);
        if (Differs(both.min, current.min, m_updateError) || Differs(both.max, current.max, m_updateError))
            DoUpdateGraphs();
    }
    // With the default rate of 5, the next check comes 3.75 to 6.25 seconds later.
    m_nextRefresh = now + m_refreshRate * platform::Random::Global().Range(kRefreshFactorMin, kRefreshFactorMax);
}

// Two boxes of 2 x 2 x 2 that lie 1 apart join to 3 x 2 x 2 = 12, less than 8 + 8, so one region
// is sent; 4 apart they join to 24 and are sent separately.
void DungeonObstacle::DoUpdateGraphs() {
    engine::NavigationGraph* graph = engine::NavigationGraph::Active();
    engine::Collider* collider = m_collider.Get();
    if (!graph || !collider) return;
    const engine::Bounds current = collider->bounds();
    const engine::Bounds both = Enclosing(current, m_prevBounds);
    // One region when it is smaller than the two apart; a far jump updates both ends only.
    if (Volume(both) < Volume(current) + Volume(m_prevBounds)) {
        graph->UpdateGraph(both);
    } else {
        graph->UpdateGraph(m_prevBounds);
        graph->UpdateGraph(current);
    }
    // Stored only when sent, so slow movement adds up: at 0.4 per check and an error of 1, the
    // third check sends it.
    m_prevBounds = current;
}

} // namespace GameLogic
