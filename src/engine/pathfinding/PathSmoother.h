#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/Path.h"

namespace engine {

struct SimpleSmoothSettings {
    int subdivisions = 1;  // each segment is split into 2^subdivisions equal parts (0..6)
    int iterations = 8;    // relaxation passes (0..64)
    float strength = 0.5f; // share of the way each point moves toward its neighbours' midpoint (0..1)
};

// Simple smoothing of the paths of the path requester on the same object: the waypoints are
// subdivided, then relaxed, each inner point moving toward the midpoint of its neighbours.
// A move is kept only when the lines to both neighbours stay on nodes the requester may
// cross, so the smoothed path never cuts through a wall or a forbidden node; the end points
// stay where they are.
class PathSmoother : public Component {
public:
    void SetSettings(const SimpleSmoothSettings& settings) { m_settings = settings; }
    const SimpleSmoothSettings& Settings() const { return m_settings; }

    void Apply(Path& path, const GridGraph& graph) const;
    static void Smooth(std::vector<Vector3>& points, const GridGraph& graph, uint32_t tagMask,
                       const SimpleSmoothSettings& settings);

private:
    class Sight;
    struct Work;

    SimpleSmoothSettings m_settings;
};

} // namespace engine
