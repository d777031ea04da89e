#pragma once
#include <vector>

#include "engine/ui/core/UiNode.h"

namespace engine {

// The layout step of the UI pass over the flattened tree: every layout's sizes bottom-up,
// then size fitters and layouts set their children top-down.
class LayoutPass {
public:
    static void Run(std::vector<UiNode>& nodes);

    // The node's sizes as this pass found them (children of layouts and fitted nodes).
    static float Min(const UiNode& node, int axis) { return node.layoutMin[axis & 1]; }
    static float Preferred(const UiNode& node, int axis) { return node.layoutPreferred[axis & 1]; }
    static float Flexible(const UiNode& node, int axis) { return node.layoutFlexible[axis & 1]; }
    static bool Ignored(const UiNode& node) { return node.layoutIgnored; }
    // Asks the node's content.
    static void Measure(UiNode& node);
    // The node's size from its rectangle's fields inside a parent of the given size.
    static Vector2 SizeIn(const UiNode& node, Vector2 parentSize);
    static Vector2 OwnSize(const std::vector<UiNode>& nodes, int index);

    template <class F> static void ForEachChild(const std::vector<UiNode>& nodes, int index, F&& f) {
        const int end = nodes[static_cast<size_t>(index)].end;
        for (int j = index + 1; j < end; j = nodes[static_cast<size_t>(j)].end)
            if (!Ignored(nodes[static_cast<size_t>(j)])) f(j);
    }
};

} // namespace engine
