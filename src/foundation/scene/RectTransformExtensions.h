#pragma once

#include "engine/Math.h"
#include "engine/ui/core/RectTransform.h"

// Sizing user-interface rectangles around their pivot.
class RectTransformExtensions {
public:
    static engine::Vector2 GetSize(const engine::RectTransform* self);
    static float GetHeight(const engine::RectTransform* self);
    // Resizes around the pivot: the pivot point stays, the anchors are not touched.
    static void SetSize(engine::RectTransform* self, float width, float height);
    static void SetSize(engine::RectTransform* self, engine::Vector2 size) { SetSize(self, size.x, size.y); }
    static void SetWidth(engine::RectTransform* self, float width);
    // The y of the upper offset corner (upper edge from the upper anchor).
    static void SetTop(engine::RectTransform* self, float top);
    // The y of the lower offset corner (lower edge from the lower anchor).
    static void SetBottom(engine::RectTransform* self, float bottom);
    static void SetDefaultScale(engine::RectTransform* self);
};
