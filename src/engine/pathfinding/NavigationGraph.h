#pragma once
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/Component.h"
#include "engine/pathfinding/AStar.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/Path.h"

namespace engine {

// The scene's navigation grid. While enabled it is the active graph that path requesters of
// its engine search; the one enabled last wins. Its nodes come from a node source (the level's data or
// physics) through a scan; bounded updates re-read parts of it from the same source.
class NavigationGraph : public Component {
public:
    ~NavigationGraph() override;

    // The active graph of the current engine, or none.
    static NavigationGraph* Active();
    static NavigationGraph* ActiveIn(const Engine* engine);

    // Resets the grid to the settings (flat, walkable, tag 0, not scanned). False and an empty
    // grid for bad settings (logged).
    bool Configure(const GridGraphSettings& settings);
    void SetNodeSource(GridNodeSource source) { m_source = std::move(source); }
    // Evaluates every node from the node source. False (logged) without a source or a grid.
    bool Scan();
    bool Scan(GridNodeSource source);
    bool IsScanned() const { return m_lastScanTime > 0; }
    // Seconds the last scan took, above 0 once a scan has finished; 0 before the first.
    double LastScanTime() const { return m_lastScanTime; }

    // Re-evaluates walkability and height within the bounds from the node source (tags are
    // kept). Returns the nodes evaluated; 0 without a source.
    int UpdateGraph(const Bounds& bounds);
    int SetTagsInBounds(const Bounds& bounds, uint32_t tag) { return m_graph.SetTagsInBounds(bounds, tag); }

    GridGraph& Graph() { return m_graph; }
    const GridGraph& Graph() const { return m_graph; }
    NearestNode GetNearest(Vector3 point, const NearestNodeConstraint& constraint = {}) const {
        return m_graph.GetNearest(point, constraint);
    }

    // Computes the path at once: the start and end move to the nearest node the path's tag
    // mask may use when their own node cannot be used, then A* links them and the waypoints
    // are built. An unreachable end fails the path. Requesters call this on a later frame.
    void ComputePath(Path& path);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Nearest node the mask may use; snapped tells whether it is not the point's own node.
    NodeIndex Endpoint(Vector3 point, uint32_t tagMask, bool& snapped) const;

    GridGraph m_graph;
    GridNodeSource m_source;
    AStar m_search;
    double m_lastScanTime = 0;
};

} // namespace engine
