#pragma once
#include <string>
#include <vector>

#include "engine/pathfinding/GridGraph.h"

// Grids drawn as text for the path-finding tests. Row r of the text is z = r, column c is
// x = c; nodes are one unit wide with the origin at (0, 0, 0), so node (x, z) has its centre at
// (x + 0.5, 0, z + 0.5). '#' is a wall, '.' 'S' 'G' walkable with tag 0 ('S' and 'G' mark the
// start and the goal), a digit is a walkable node of that tag, 'E' tag 29, 'P' tag 30.
struct GridText {
    engine::GridGraph graph;
    engine::NodeIndex start = engine::kNoNode;
    engine::NodeIndex goal = engine::kNoNode;

    static engine::GridNodeSample Sample(char ch) {
        engine::GridNodeSample s;
        s.walkable = ch != '#';
        if (ch >= '0' && ch <= '9') s.tag = static_cast<uint32_t>(ch - '0');
        if (ch == 'E') s.tag = 29;
        if (ch == 'P') s.tag = 30;
        return s;
    }

    explicit GridText(const std::vector<std::string>& rows) {
        const int depth = static_cast<int>(rows.size());
        const int width = depth ? static_cast<int>(rows[0].size()) : 0;
        graph.Configure({width, depth, 1.0f, {}});
        graph.Scan([&](int x, int z, engine::Vector3) { return Sample(rows[z][x]); });
        for (int z = 0; z < depth; ++z)
            for (int x = 0; x < width; ++x) {
                if (rows[z][x] == 'S') start = graph.IndexOf(x, z);
                if (rows[z][x] == 'G') goal = graph.IndexOf(x, z);
            }
    }

    static engine::Vector3 Centre(int x, int z) { return {x + 0.5f, 0.0f, z + 0.5f}; }
};
