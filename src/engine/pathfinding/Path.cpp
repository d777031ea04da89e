/*
 * Keeps a path's result consistent as its state changes: failing or cancelling empties the route,
 * resetting readies the object for another request, and the length is summed on demand.
 */
#include "engine/pathfinding/Path.h"

namespace engine {

float Path::TotalLength() const {
    if (m_lengthKnown) return m_length;
    float total = 0;
    // Starts at the second point, so an empty or one-point path has length 0.
    for (size_t i = 1; i < m_points.size(); ++i) total += Vector3::Distance(m_points[i - 1], m_points[i]);
    m_length = total;
    m_lengthKnown = true;
    return total;
}

void Path::Fail(std::string reason) {
    m_state = PathState::Done;
    m_error = true;
    m_errorText = std::move(reason);
    m_nodes.clear();
    m_points.clear();
    PointsChanged();
}

void Path::Reset(Vector3 start, Vector3 end, uint32_t tagMask) {
    m_start = start;
    m_end = end;
    m_tagMask = tagMask;
    m_state = PathState::Pending;
    m_error = false;
    m_errorText.clear();
    m_nodes.clear();
    m_points.clear();
    m_startNode = m_endNode = kNoNode;
    m_startSnapped = m_endSnapped = false;
    m_length = 0;
    m_lengthKnown = false;
}

void Path::Cancel() {
    if (m_state != PathState::Pending) return;
    // Fail leaves the state at Done, so Cancelled has to be written after it.
    Fail("cancelled");
    m_state = PathState::Cancelled;
}

} // namespace engine
