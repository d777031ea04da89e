#include "engine/ui/layout/LayoutPass.h"

#include <algorithm>

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

template <class Get>
float Largest(const UiNode& node, Get&& get, float none) {
    float best = none;
    for (ILayoutElement* e : node.elements)
        if (e) best = std::max(best, get(*e));
    return best;
}

bool ElementOn(const UiNode& node) { return node.layoutElement && node.layoutElement->IsActiveAndEnabled(); }

} // namespace

bool LayoutPass::Ignored(const UiNode& node) { return ElementOn(node) && node.layoutElement->ignoreLayout(); }

float LayoutPass::Min(const UiNode& node, int axis) {
    if (ElementOn(node) && node.layoutElement->min(axis) >= 0) return node.layoutElement->min(axis);
    return Largest(node, [axis](const ILayoutElement& e) { return e.minSize(axis); }, 0.0f);
}

float LayoutPass::Preferred(const UiNode& node, int axis) {
    float pref;
    if (ElementOn(node) && node.layoutElement->preferred(axis) >= 0) pref = node.layoutElement->preferred(axis);
    else pref = Largest(node, [axis](const ILayoutElement& e) { return e.preferredSize(axis); }, 0.0f);
    return std::max(pref, Min(node, axis));
}

float LayoutPass::Flexible(const UiNode& node, int axis) {
    if (ElementOn(node) && node.layoutElement->flexible(axis) >= 0) return node.layoutElement->flexible(axis);
    return std::max(0.0f, Largest(node, [axis](const ILayoutElement& e) { return e.flexibleSize(axis); }, 0.0f));
}

Vector2 LayoutPass::SizeIn(const UiNode& node, Vector2 parentSize) {
    const RectTransform& r = *node.rect;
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
    for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i) {
        UiNode& n = nodes[static_cast<size_t>(i)];
        if (n.layout && n.layout->IsActiveAndEnabled()) n.layout->CalculateLayout(nodes, i);
    }
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        UiNode& n = nodes[static_cast<size_t>(i)];
        if (n.fitter && n.fitter->IsActiveAndEnabled()) n.fitter->SetLayout(nodes, i);
        if (n.layout && n.layout->IsActiveAndEnabled()) n.layout->SetLayout(nodes, i);
    }
}

} // namespace engine
