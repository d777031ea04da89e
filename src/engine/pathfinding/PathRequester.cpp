/*
 * Turns path requests into results delivered a frame or more later. StartPath cancels what was
 * pending, then stores the new path, its callback and the current frame. Update later takes them,
 * has the active graph fill the path, smooths it on success and calls back, for failures too.
 */
#include "engine/pathfinding/PathRequester.h"

#include "engine/GameObject.h"
#include "engine/Engine.h"
#include "engine/pathfinding/NavigationGraph.h"
#include "engine/pathfinding/PathSmoother.h"

namespace engine {

PathPtr PathRequester::NewPath(Vector3 start, Vector3 end) {
    PathPtr path;
    // With A then B made, a third request reuses A if this array holds the last reference, leaving
    // B, A; otherwise it makes C, leaving B, C.
    if (m_recent[0] && m_recent[0].use_count() == 1) {
        path = std::move(m_recent[0]);
        path->Reset(start, end, m_tags);
    } else {
        path = std::make_shared<Path>(start, end, m_tags);
    }
    m_recent[0] = std::move(m_recent[1]);
    m_recent[1] = path;
    return path;
}

PathPtr PathRequester::StartPath(Vector3 start, Vector3 end, Callback onComplete) {
    CancelPending();
    PathPtr path = NewPath(start, end);
    Engine* engine = OwnerEngine();
    if (!engine || !IsActiveAndEnabled()) {
        path->Cancel();
        return path;
    }
    m_pending = path;
    m_callback = std::move(onComplete);
    m_requestFrame = engine->Time().frameCount;
    return path;
}

void PathRequester::CancelPending() {
    if (!m_pending) return;
    m_pending->Cancel();
    m_pending.reset();
    m_callback = nullptr;
}

PathSmoother* PathRequester::Smoother() {
    PathSmoother* smoother = m_smoother.Get();
    if (!smoother) {
        smoother = gameObject()->GetComponent<PathSmoother>();
        m_smoother = Ref<PathSmoother>(smoother);
    }
    return smoother;
}

void PathRequester::Update() {
    // Most frames have nothing pending: the engine need not be looked up for them.
    if (!m_pending) return;
    Engine* engine = OwnerEngine();
    // A request made in frame 10 waits through frame 10 and is answered in frame 11 at the
    // earliest.
    if (!engine || engine->Time().frameCount <= m_requestFrame) return;
    // Moved into locals and cleared first, so a StartPath inside the callback finds nothing
    // pending and cannot cancel the path being delivered.
    PathPtr path = std::move(m_pending);
    Callback callback = std::move(m_callback);
    m_pending.reset();
    m_callback = nullptr;

    NavigationGraph* graph = NavigationGraph::ActiveIn(engine);
    if (!graph) {
        path->Fail("no active navigation graph");
    } else {
        graph->ComputePath(*path);
        if (!path->Error())
            if (PathSmoother* smoother = Smoother(); smoother && smoother->enabled())
                smoother->Apply(*path, graph->Graph());
    }
    // The callback may start the next request or destroy this object; nothing here runs after it.
    if (callback) callback(path);
}

} // namespace engine
