#pragma once
#include <vector>

#include "engine/ui/core/UiNode.h"

namespace engine {

// The layout step of the UI pass over the flattened tree: every layout's sizes bottom-up,
// then size fitters and layouts set their children top-down.
class LayoutPass {
public:
    static void Run(std::vector<UiNode>& nodes);

    static float Min(const UiNode& node, int axis);
    static float Preferred(const UiNode& node, int axis);
    static float Flexible(const UiNode& node, int axis);
    static bool Ignored(const UiNode& node);
    // The node's size from its rectangle's fields inside a parent of the given size.
    static Vector2 SizeIn(const UiNode& node, Vector2 parentSize);
    static Vector2 OwnSize(const std::vector<UiNode>& nodes, int index);

    template <class F>
    static void ForEachChild(const std::vector<UiNode>& nodes, int index, F&& f) {
        const int end = nodes[static_cast<size_t>(index)].end;
        for (int j = index + 1; j < end; j = nodes[static_cast<size_t>(j)].end)
            if (!Ignored(nodes[static_cast<size_t>(j)])) f(j);
    }
};

} // namespace engine
