/*
 * Lays out a rectangle against the one on its direct parent. The position is read from and written
 * to the Transform's local position, while sizes and anchored positions are worked out on each
 * call, climbing through the parents' rectangles. A new size or pivot here would therefore alter
 * the anchored positions read below, so the anchor, pivot and size setters go through Change,
 * which restores them.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 LerpUnclamped(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

} // namespace

RectTransform* RectTransform::parentRect() const {
    Transform* tm = transform();
    Transform* parent = tm ? tm->parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// Zero without a parent rectangle, so the size then comes from the size delta alone.
Vector2 RectTransform::ParentSize() const {
    RectTransform* p = parentRect();
    return p ? p->rect().size() : Vector2{};
}

// The point that anchored positions count from, measured from the parent's pivot. With a parent
// 200 wide, its pivot at 0.5 and both anchors at 0, x is 200 * (0 - 0.5) = -100.
Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    const Vector2 size = p->rect().size();
    return Mul(size, LerpUnclamped(m_anchorMin, m_anchorMax, m_pivot) - p->m_pivot);
}

Vector2 RectTransform::anchoredPosition() const {
    Transform* tm = transform();
    if (!tm) return {};
    const Vector3 local = tm->localPosition();
    return Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Transform* tm = transform();
    if (!tm) return;
    const Vector2 p = v + AnchorReference();
    const Vector3 local = tm->localPosition();
    tm->SetLocalPosition({p.x, p.y, local.z});
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(m_sizeDelta, m_pivot); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(m_sizeDelta, Vector2::One() - m_pivot);
}

Rect RectTransform::rect() const {
    const Vector2 size = Mul(ParentSize(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    return Rect(Vector2{-m_pivot.x * size.x, -m_pivot.y * size.y}, size);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    std::array<Vector3, 4> c{Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0},
                             Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.yMin(), 0}};
    if (Transform* tm = transform())
        for (Vector3& v : c) v = tm->TransformPoint(v);
    return c;
}

// Parents come before their children. A child without a RectTransform ends its branch: rectangles
// under it find no parent rectangle, so a change up here cannot move their anchor reference.
void RectTransform::CollectBelow(std::vector<std::pair<RectTransform*, Vector2>>& out) const {
    Transform* tm = transform();
    if (!tm) return;
    for (Transform* child : tm->children()) {
        if (auto* r = child->gameObject()->GetComponent<RectTransform>()) {
            out.emplace_back(r, r->anchoredPosition());
            r->CollectBelow(out);
        }
    }
}

template <class F>
void RectTransform::Change(F&& change) {
    // The anchored positions must be read before the change, since they depend on the old anchors,
    // pivots and sizes. Writing them back afterwards moves the local positions instead.
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    kept.emplace_back(this, anchoredPosition());
    CollectBelow(kept);
    change();
    for (auto& [r, anchored] : kept) r->SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchorMin(Vector2 v) { Change([&] { m_anchorMin = v; }); }
void RectTransform::SetAnchorMax(Vector2 v) { Change([&] { m_anchorMax = v; }); }
void RectTransform::SetPivot(Vector2 v) { Change([&] { m_pivot = v; }); }
void RectTransform::SetSizeDelta(Vector2 v) { Change([&] { m_sizeDelta = v; }); }

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves the minimum corner and leaves the maximum one in place. With size delta 100, pivot 0.5
    // and anchored position 0, going from -50 to -30 gives offset 20, position 10 and size delta
    // 80, so the maximum stays 50.
    const Vector2 offset = v - offsetMin();
    const Vector2 anchored = anchoredPosition() + Mul(offset, Vector2::One() - m_pivot);
    SetSizeDelta(m_sizeDelta - offset);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    const Vector2 anchored = anchoredPosition() + Mul(offset, m_pivot);
    SetSizeDelta(m_sizeDelta + offset);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parent = ParentSize();
    Vector2 delta = m_sizeDelta;
    // Takes off the part the anchors already stretch: for size 150 in a parent 200 wide with
    // anchors 0 and 0.5, the delta is 50.
    if (axis == Axis::Horizontal) delta.x = size - parent.x * (m_anchorMax.x - m_anchorMin.x);
    else delta.y = size - parent.y * (m_anchorMax.y - m_anchorMin.y);
    SetSizeDelta(delta);
}

} // namespace engine
