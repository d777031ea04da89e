#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/pathfinding/GridTypes.h"

namespace engine {

enum class PathState { Pending, Done, Cancelled };

// The result of one path request. Whoever keeps the shared pointer keeps the path (claims
// it); dropping the pointer releases it.
class Path {
public:
    Path(Vector3 start, Vector3 end, uint32_t tagMask) : m_start(start), m_end(end), m_tagMask(tagMask) {}

    // The points the request asked for.
    Vector3 StartPoint() const { return m_start; }
    Vector3 EndPoint() const { return m_end; }
    uint32_t TagMask() const { return m_tagMask; }

    PathState State() const { return m_state; }
    bool IsDone() const { return m_state != PathState::Pending; }
    // Set when the path failed or was cancelled; the point list is then empty.
    bool Error() const { return m_error; }
    const std::string& ErrorText() const { return m_errorText; }

    // The nodes from the start node to the end node.
    const std::vector<NodeIndex>& Nodes() const { return m_nodes; }
    // The waypoints, smoothed when the requester has a smoother. The first is the requested
    // start point, or the start node's centre when the start was moved to another node; the
    // last likewise for the end.
    const std::vector<Vector3>& VectorPath() const { return m_points; }
    // Length of the waypoint polyline (worked out once per change of the points: followers ask
    // for it every step).
    float TotalLength() const;

    NodeIndex StartNode() const { return m_startNode; }
    NodeIndex EndNode() const { return m_endNode; }
    // The requested point's own node could not be used (unwalkable, outside the grid or of a
    // tag the requester may not cross), so the nearest usable node was taken instead.
    bool StartSnapped() const { return m_startSnapped; }
    bool EndSnapped() const { return m_endSnapped; }

private:
    friend class NavigationGraph;
    friend class PathRequester;
    friend class PathSmoother;

    void Fail(std::string reason);
    void Cancel();
    // As if made anew for the request, but with the room its lists had.
    void Reset(Vector3 start, Vector3 end, uint32_t tagMask);
    // Whoever changes m_points calls this.
    void PointsChanged() { m_lengthKnown = false; }

    Vector3 m_start, m_end;
    uint32_t m_tagMask;
    PathState m_state = PathState::Pending;
    bool m_error = false;
    std::string m_errorText;
    std::vector<NodeIndex> m_nodes;
    std::vector<Vector3> m_points;
    NodeIndex m_startNode = kNoNode, m_endNode = kNoNode;
    bool m_startSnapped = false, m_endSnapped = false;
    mutable float m_length = 0;
    mutable bool m_lengthKnown = false;
};

using PathPtr = std::shared_ptr<Path>;

} // namespace engine
