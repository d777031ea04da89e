#pragma once

#include "engine/Math.h"
#include "engine/ui/core/RectTransform.h"

class RectTransformExtension {
public:
    // Sets both anchor points, then restores the size the rectangle had.
    static void SetAnchorWithSizeUnchanged(engine::RectTransform* self, engine::Vector2 min, engine::Vector2 max);
};
