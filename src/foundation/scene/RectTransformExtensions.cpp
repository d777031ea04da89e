/*
 * Reads a rectangle's size and changes it through the offset corners, leaving the anchors alone. A
 * null rectangle reads as zero size and ignores writes.
 */
#include "foundation/scene/RectTransformExtensions.h"

#include "engine/Transform.h"

engine::Vector2 RectTransformExtensions::GetSize(const engine::RectTransform* self) {
    return self ? self->rect().size() : engine::Vector2{};
}

float RectTransformExtensions::GetHeight(const engine::RectTransform* self) { return self ? self->rect().height : 0; }

void RectTransformExtensions::SetSize(engine::RectTransform* self, float width, float height) {
    if (!self) return;
    const engine::Vector2 current = GetSize(self);
    const float dx = width - current.x, dy = height - current.y;
    const engine::Vector2 pivot = self->pivot();
    const engine::Vector2 min = self->offsetMin(), max = self->offsetMax();
    // The change is shared out by the pivot: from width 100 to 140 with pivot x 0.25, the left
    // edge moves by -10 and the right by +30, so the pivot point stays.
    self->SetOffsetMin({min.x - dx * pivot.x, min.y - dy * pivot.y});
    self->SetOffsetMax({max.x + dx * (1 - pivot.x), max.y + dy * (1 - pivot.y)});
}

void RectTransformExtensions::SetWidth(engine::RectTransform* self, float width) {
    // Passing the current height makes dy 0, so the vertical offsets keep their values.
    if (self) SetSize(self, width, GetSize(self).y);
}

void RectTransformExtensions::SetTop(engine::RectTransform* self, float top) {
    // The lower edge stays where it is, so the height changes too.
    if (self) self->SetOffsetMax({self->offsetMax().x, top});
}

void RectTransformExtensions::SetBottom(engine::RectTransform* self, float bottom) {
    if (self) self->SetOffsetMin({self->offsetMin().x, bottom});
}

void RectTransformExtensions::SetDefaultScale(engine::RectTransform* self) {
    if (self && self->transform()) self->transform()->SetLocalScale(engine::Vector3::One());
}
