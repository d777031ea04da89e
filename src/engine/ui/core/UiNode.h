#pragma once
#include <array>

#include "engine/ui/core/Rect.h"

namespace engine {

class RectTransform;
class Transform;
class Graphic;
class CanvasGroup;
class ILayoutElement;
class LayoutGroup;
class ContentSizeFitter;
class LayoutElement;
class RectMask2D;

// One rectangle of the UI pass's flattened tree (depth first, parents before children). The
// pointers are good until the tree next changes: the pass rebuilds this list first.
struct UiNode {
    RectTransform* rect = nullptr;
    Transform* transform = nullptr;
    int parent = -1;    // index of the parent node, -1 at a canvas root
    int end = 0;        // one past the last node of this subtree
    int sibling = 0;    // index among the parent transform's children
    int childCount = 0; // the transform's child count when the list was made
    int canvas = 0;     // index of the nearest canvas in the pass's canvas list
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    LayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutElement* layoutElement = nullptr;
    std::array<ILayoutElement*, 2> elements{}; // the rest that report sizes (text, image, a layout)
    RectMask2D* mask = nullptr;

    // The sizes it asks of its parent's layout, kept by the layout step for the pass.
    float layoutMin[2] = {0, 0}, layoutPreferred[2] = {0, 0}, layoutFlexible[2] = {0, 0};
    bool layoutIgnored = false;

    // Computed by the pass: pixel = (a x + c y + tx, b x + d y + ty) for a point of the node's
    // own space (pivot at the origin).
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 size;
    Rect screen;
    Rect clip;
    bool clipped = false;
    float alpha = 1;
    bool blocksRaycasts = true;
};

} // namespace engine
