/*
 * Builds an image's single quad in two steps: it first shrinks the rectangle to the sprite's
 * proportions if the aspect is kept, then cuts it by the fill amount. Setters ignore a value equal
 * to the current one and otherwise mark the mesh dirty. Only a new sprite marks the layout as
 * well, since the preferred size comes from the sprite alone.
 */
#include "engine/ui/graphics/Image.h"

#include <algorithm>

#include "engine/ui/core/RectTransform.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == m_sprite) return;
    m_sprite = std::move(sprite);
    SetAllDirty();
}

void Image::SetType(Type type) {
    if (type == m_type) return;
    m_type = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (method == m_fillMethod) return;
    m_fillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == m_fillAmount) return;
    m_fillAmount = amount;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (origin == m_fillOrigin) return;
    m_fillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (value == m_fillClockwise) return;
    m_fillClockwise = value;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (value == m_preserveAspect) return;
    m_preserveAspect = value;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (!m_sprite) return;
    if (RectTransform* r = rectTransform()) {
        // With both anchors at one point the size delta is the whole size, not an addition to a
        // stretched one.
        r->SetAnchorMax(r->anchorMin());
        r->SetSizeDelta(m_sprite->rect.size());
    }
}

float Image::preferredSize(int axis) const {
    if (!m_sprite) return 0;
    return axis == 0 ? m_sprite->rect.width : m_sprite->rect.height;
}

void Image::OnPopulateMesh(std::vector<UIVertex>& vertices, const Rect& rect) {
    Vector2 min = rect.min(), max = rect.max();
    // An empty sprite or rectangle has no usable ratio and would divide by zero, so it keeps the
    // full rectangle.
    if (m_preserveAspect && m_sprite && m_sprite->rect.width > 0 && m_sprite->rect.height > 0 && rect.width > 0 &&
        rect.height > 0) {
        const float spriteRatio = m_sprite->rect.width / m_sprite->rect.height;
        const float rectRatio = rect.width / rect.height;
        const Vector2 c = rect.center();
        // The longer side fits and the other shrinks about the centre: a 200x100 sprite in a
        // 100x100 rectangle gets h = 50, from y 25 to 75.
        if (spriteRatio > rectRatio) {
            const float h = rect.width / spriteRatio;
            min.y = c.y - h * 0.5f;
            max.y = c.y + h * 0.5f;
        } else {
            const float w = rect.height * spriteRatio;
            min.x = c.x - w * 0.5f;
            max.x = c.x + w * 0.5f;
        }
    }
    Vector2 uvMin{0, 0}, uvMax{1, 1};
    if (m_type == Type::Filled) {
        if (m_fillAmount <= 0) return;
        if (m_fillMethod == FillMethod::Horizontal || m_fillMethod == FillMethod::Vertical) {
            const bool horizontal = m_fillMethod == FillMethod::Horizontal;
            float& lo = horizontal ? min.x : min.y;
            float& hi = horizontal ? max.x : max.y;
            float& uvLo = horizontal ? uvMin.x : uvMin.y;
            float& uvHi = horizontal ? uvMax.x : uvMax.y;
            // Position and UV are cut alike, so the picture is cropped, not squeezed: x from 0 to
            // 200 at amount 0.25 gives 0 to 50 with UV 0 to 0.25, or from the other end 150 to 200
            // with UV 0.75 to 1.
            const float length = (hi - lo) * m_fillAmount;
            if (m_fillOrigin == 0) {
                hi = lo + length;
                uvHi = m_fillAmount;
            } else {
                lo = hi - length;
                uvLo = 1 - m_fillAmount;
            }
        }
    }
    AddQuad(vertices, min, max, Color32::From(color()), uvMin, uvMax);
}

} // namespace engine
