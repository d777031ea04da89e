#include "engine/pathfinding/PathSmoother.h"

#include <algorithm>
#include <cmath>

namespace engine {

void PathSmoother::Apply(Path& path, const GridGraph& graph) const {
    if (path.Error()) return;
    Smooth(path.m_points, graph, path.TagMask(), m_settings);
}

void PathSmoother::Smooth(std::vector<Vector3>& points, const GridGraph& graph, uint32_t tagMask,
                          const SimpleSmoothSettings& settings) {
    if (points.size() < 2) return;
    const int subdivisions = std::clamp(settings.subdivisions, 0, 6);
    const int iterations = std::clamp(settings.iterations, 0, 64);
    const float strength = std::isfinite(settings.strength) ? std::clamp(settings.strength, 0.0f, 1.0f) : 0.0f;

    if (subdivisions > 0) {
        const int parts = 1 << subdivisions;
        std::vector<Vector3> split;
        split.reserve((points.size() - 1) * static_cast<size_t>(parts) + 1);
        for (size_t i = 0; i + 1 < points.size(); ++i)
            for (int k = 0; k < parts; ++k)
                split.push_back(Vector3::LerpUnclamped(points[i], points[i + 1], static_cast<float>(k) / static_cast<float>(parts)));
        split.push_back(points.back());
        points.swap(split);
    }
    if (strength <= 0 || points.size() < 3) return;

    // In place, so each accepted point is checked against its neighbours' current places; the
    // line-of-sight invariant then holds for every segment after every move.
    for (int it = 0; it < iterations; ++it) {
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            const Vector3 mid = (points[i - 1] + points[i + 1]) * 0.5f;
            const Vector3 moved = Vector3::LerpUnclamped(points[i], mid, strength);
            if (graph.IsSegmentClear(points[i - 1], moved, tagMask) && graph.IsSegmentClear(moved, points[i + 1], tagMask))
                points[i] = moved;
        }
    }
}

} // namespace engine
