/*
 * Moves a rectangle's anchors while its size stays the same.
 */
#include "foundation/scene/RectTransformExtension.h"

#include "foundation/scene/RectTransformExtensions.h"

void RectTransformExtension::SetAnchorWithSizeUnchanged(engine::RectTransform* self, engine::Vector2 min,
                                                        engine::Vector2 max) {
    if (!self) return;
    // Measured before the anchors move, because the rectangle's size depends on them as well as on
    // the offsets.
    const engine::Vector2 size = RectTransformExtensions::GetSize(self);
    self->SetAnchorMin(min);
    self->SetAnchorMax(max);
    RectTransformExtensions::SetSize(self, size);
}
