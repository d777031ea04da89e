/*
 * Two sweeps over a flat list in which a parent comes before its children. The backward sweep lets
 * active layouts calculate and stores each node's sizes per axis; the forward sweep applies them,
 * so a parent is settled before its children are reached. The stored sizes live in the nodes
 * themselves and are what the header's accessors read.
 */
#include "engine/ui/layout/LayoutPass.h"

#include <algorithm>

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

// The starting value is also a floor: with none at 0, elements answering -1 and -1 give 0.
template <class Get> float Largest(const UiNode& node, Get&& get, float none) {
    float best = none;
    for (ILayoutElement* e : node.elements)
        if (e) best = std::max(best, get(*e));
    return best;
}

bool ElementOn(const UiNode& node) { return node.layoutElement && node.layoutElement->IsActiveAndEnabled(); }

} // namespace

void LayoutPass::Measure(UiNode& node) {
    const bool own = ElementOn(node);
    node.layoutIgnored = own && node.layoutElement->ignoreLayout();
    for (int axis = 0; axis < 2; ++axis) {
        float min = Largest(
            node, [axis](const ILayoutElement& e) { return e.minSize(axis); }, 0.0f);
        float pref = Largest(
            node, [axis](const ILayoutElement& e) { return e.preferredSize(axis); }, 0.0f);
        float flex = std::max(0.0f, Largest(
                                        node, [axis](const ILayoutElement& e) { return e.flexibleSize(axis); }, 0.0f));
        // An active element replaces the content's answer instead of competing with it, and a
        // negative value means unset. Content with minimum 40 and an element minimum of 10 gives
        // 10.
        if (own) {
            const LayoutElement& le = *node.layoutElement;
            if (le.min(axis) >= 0) min = le.min(axis);
            if (le.preferred(axis) >= 0) pref = le.preferred(axis);
            if (le.flexible(axis) >= 0) flex = le.flexible(axis);
        }
        node.layoutMin[axis] = min;
        // Preferred never falls below the minimum: 50 and 30 are stored as 50 and 50.
        node.layoutPreferred[axis] = std::max(pref, min);
        node.layoutFlexible[axis] = flex;
    }
}

Vector2 LayoutPass::SizeIn(const UiNode& node, Vector2 parentSize) {
    const RectTransform& r = *node.rect;
    // With a span of 1 and a size delta of -20, a parent 200 wide gives 180; with a span of 0 the
    // delta alone is the size.
    const Vector2 span = r.anchorMax() - r.anchorMin();
    return {parentSize.x * span.x + r.sizeDelta().x, parentSize.y * span.y + r.sizeDelta().y};
}

Vector2 LayoutPass::OwnSize(const std::vector<UiNode>& nodes, int index) {
    // Up the tree to the root, whose size is its own; a layout earlier in this pass may have
    // changed any of them.
    const UiNode& node = nodes[static_cast<size_t>(index)];
    if (node.parent < 0) return node.rect->sizeDelta();
    return SizeIn(node, OwnSize(nodes, node.parent));
}

void LayoutPass::Run(std::vector<UiNode>& nodes) {
    // Bottom-up: a layout measures its children (already measured, being later in the list),
    // then is measured itself.
    for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i) {
        UiNode& n = nodes[static_cast<size_t>(i)];
        if (n.layout && n.layout->IsActiveAndEnabled()) n.layout->CalculateLayout(nodes, i);
        const bool laidOut = n.parent >= 0 && nodes[static_cast<size_t>(n.parent)].layout;
        if (laidOut || n.fitter) Measure(n);
    }
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        UiNode& n = nodes[static_cast<size_t>(i)];
        // The fitter goes first so that a layout on the same node works from the fitted size.
        if (n.fitter && n.fitter->IsActiveAndEnabled()) n.fitter->SetLayout(nodes, i);
        if (n.layout && n.layout->IsActiveAndEnabled()) n.layout->SetLayout(nodes, i);
    }
}

} // namespace engine
