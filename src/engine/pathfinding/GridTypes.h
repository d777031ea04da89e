#pragma once
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/Math.h"

namespace engine {

// A node of a grid graph is its index: x + z * width.
using NodeIndex = int32_t;
constexpr NodeIndex kNoNode = -1;

// Node tags are 0..31; a tag mask has one bit per tag a requester may cross.
constexpr uint32_t kTagCount = 32;
constexpr uint32_t kAllTags = 0xFFFFFFFFu;
constexpr uint32_t TagBit(uint32_t tag) { return tag < kTagCount ? 1u << tag : 0u; }

// Placement and size of a grid graph. Node (x, z) covers the square from
// origin + (x, z) * nodeSize to origin + (x + 1, z + 1) * nodeSize on the ground plane.
struct GridGraphSettings {
    int width = 0;
    int depth = 0;
    float nodeSize = 1.0f;
    Vector3 origin;
};

// What a scan learns about one node.
struct GridNodeSample {
    bool walkable = true;
    float height = 0.0f;
    uint32_t tag = 0;
};

// Evaluates the node at grid coordinates (x, z) whose centre, at the origin's height, is given.
// Scans and bounded updates call it; the level's data or its physics answer.
using GridNodeSource = std::function<GridNodeSample(int x, int z, Vector3 centre)>;

// Which nodes a nearest-node query may answer with.
struct NearestNodeConstraint {
    bool walkableOnly = true;
    uint32_t tagMask = kAllTags;
    // Largest distance on the ground plane from the point to the node's centre.
    float maxDistance = std::numeric_limits<float>::infinity();

    static constexpr NearestNodeConstraint Default() { return {}; }
    static constexpr NearestNodeConstraint ForTags(uint32_t mask) {
        return {true, mask, std::numeric_limits<float>::infinity()};
    }
};

struct NearestNode {
    NodeIndex node = kNoNode;
    Vector3 position;      // the node's centre at its height
    float distance = 0.0f; // from the queried point, on the ground plane
    explicit operator bool() const { return node != kNoNode; }
};

} // namespace engine
