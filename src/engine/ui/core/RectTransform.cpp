/*
 * Works out a rectangle from its anchors, pivot and size delta, relative to the parent rectangle.
 * The anchored position is not stored: it is derived from the transform's local position, so a
 * change to anchors, pivot or size would shift it. Those setters therefore go through Change(),
 * which records the anchored positions of the subtree, applies the change and writes them back.
 * Changes then mark the UI system dirty, and its next pass updates the screen rectangles.
 */
#include "engine/ui/core/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/core/UiSystem.h"

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 LerpUnclamped(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

} // namespace

RectTransform* RectTransform::parentRect() const {
    Transform* tm = transform();
    Transform* parent = tm ? tm->parent() : nullptr;
    if (!parent) return nullptr;
    // The cached parent is used while the transform still has the same parent and the reference
    // still resolves. A parent without a rectangle is looked up again on the next call.
    if (parent == m_parentRectOf)
        if (RectTransform* known = m_parentRect.Get()) return known;
    RectTransform* found = parent->gameObject()->GetComponent<RectTransform>();
    m_parentRectOf = parent;
    m_parentRect = Ref<RectTransform>(found);
    return found;
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* p = parentRect();
    return p ? p->rect().size() : Vector2{};
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    const Vector2 size = p->rect().size();
    // The pivot's place between the anchors, measured from the parent's pivot. With a parent 200
    // wide and pivot 0.5, anchors 0 and 1 and an own pivot of 0.25, x is 200 * (0.25 - 0.5) = -50.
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
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(m_sizeDelta, Vector2::One() - m_pivot); }

Rect RectTransform::rect() const {
    // The size delta is added to the span between the anchors: a parent 200 wide with anchors 0
    // and 1 and a delta of -20 gives 180. Each parent's size is found the same way, so the call
    // climbs to the root.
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

// Lists descendants with their present anchored positions, parents first. A child without a
// RectTransform ends its branch, since rectangles below it do not take their size from this one.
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

template <class F> void RectTransform::Change(F&& change) {
    // Layouts change rectangles every pass that runs them: the list is kept, not remade (a
    // change made while another is being kept gets a list of its own).
    static std::vector<std::pair<RectTransform*, Vector2>> shared;
    static bool sharedInUse = false;
    std::vector<std::pair<RectTransform*, Vector2>> own;
    const bool useShared = !sharedInUse;
    std::vector<std::pair<RectTransform*, Vector2>>& kept = useShared ? shared : own;
    if (useShared) sharedInUse = true;
    kept.clear();
    // Positions must be read before the change, because anchoredPosition() uses the current
    // anchors, pivots and parent sizes.
    kept.emplace_back(this, anchoredPosition());
    CollectBelow(kept);
    change();
    // The same anchored positions now give new local positions, measured against the changed
    // rectangle.
    for (auto& [r, anchored] : kept) r->SetAnchoredPosition(anchored);
    kept.clear();
    if (useShared) sharedInUse = false;
    Dirty();
}

void RectTransform::Dirty() {
    if (UiSystem* u = ui()) {
        u->MarkLayoutDirty();
        u->MarkRectsDirty();
    }
}

void RectTransform::OnTransformChanged() {
    UiSystem* u = ui();
    if (!u) return;
    u->MarkRectsDirty();
    // A move within the same parent only needs new rectangles; a new parent means the flattened
    // tree is out of date.
    if (m_watched && m_watched->parent() != m_seenParent) u->MarkStructureDirty();
}

void RectTransform::Awake() {
    UiBehaviour::Awake();
    m_watched = transform();
    if (m_watched) {
        HoldNotes(true);
        m_watched->AddWatcher(this);
        m_seenParent = m_watched->parent();
    }
}

void RectTransform::OnDestroy() {
    // The transform holds a pointer to this watcher, so it has to be taken off before the
    // component goes.
    if (m_watched) m_watched->RemoveWatcher(this);
    m_watched = nullptr;
    UiBehaviour::OnDestroy();
}

// An object turned on or off changes which rectangles are in the tree.
void RectTransform::OnEnable() {
    if (UiSystem* u = ui()) u->MarkStructureDirty();
}
void RectTransform::OnDisable() {
    if (UiSystem* u = ui()) u->MarkStructureDirty();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size, Vector2 parentSize) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    const float aMin = axis == 0 ? m_anchorMin.x : m_anchorMin.y;
    const float aMax = axis == 0 ? m_anchorMax.x : m_anchorMax.y;
    const float delta = axis == 0 ? m_sizeDelta.x : m_sizeDelta.y;
    Transform* tm = transform();
    RectTransform* parent = parentRect();
    // The short way holds only when anchors and size already match exactly; otherwise the full
    // version does the work and looks the parent's size up itself.
    if (aMin != anchor || aMax != anchor || delta != size || !tm || !parent) {
        SetInsetAndSizeFromParentEdge(edge, inset, size);
        return;
    }
    const float pivot = axis == 0 ? m_pivot.x : m_pivot.y;
    // Insets count inward from the edge. On the right edge, inset 10, size 100 and pivot 0.5 give
    // -10 - 50 = -60; with a parent 400 wide and pivot 0.5 the local x is then -60 + 400 * 0.5 =
    // 140.
    const float anchored = end ? -inset - size * (1 - pivot) : inset + size * pivot;
    const float parentPivot = axis == 0 ? parent->m_pivot.x : parent->m_pivot.y;
    const float local = anchored + (axis == 0 ? parentSize.x : parentSize.y) * (anchor - parentPivot);
    Vector3 p = tm->localPosition();
    float& current = axis == 0 ? p.x : p.y;
    // An unchanged position is not written, so a layout that settles does not touch the transform
    // again.
    if (current == local) return;
    current = local;
    tm->SetLocalPosition(p);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vector2 aMin = m_anchorMin, aMax = m_anchorMax, delta = m_sizeDelta;
    Vector2 anchored = anchoredPosition();
    (axis == 0 ? aMin.x : aMin.y) = anchor;
    (axis == 0 ? aMax.x : aMax.y) = anchor;
    (axis == 0 ? delta.x : delta.y) = size;
    const float pivot = axis == 0 ? m_pivot.x : m_pivot.y;
    const float pos = end ? -inset - size * (1 - pivot) : inset + size * pivot;
    (axis == 0 ? anchored.x : anchored.y) = pos;
    // With the same anchors and size, no rectangle below is affected, so the costly Change() is
    // skipped.
    if (aMin == m_anchorMin && aMax == m_anchorMax && delta == m_sizeDelta) {
        if (!(anchored == anchoredPosition())) SetAnchoredPosition(anchored);
        return;
    }
    Change([&] {
        m_anchorMin = aMin;
        m_anchorMax = aMax;
        m_sizeDelta = delta;
    });
    // Change() has put the old anchored position back, so the wanted one is set after it.
    SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Change([&] { m_anchorMin = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Change([&] { m_anchorMax = v; });
}
void RectTransform::SetPivot(Vector2 v) {
    Change([&] { m_pivot = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Change([&] { m_sizeDelta = v; });
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    // Moves one corner while the opposite one stays. Raising the lower-left x by 10 with pivot 0.5
    // takes 10 off the width and moves the pivot by 5, which leaves the right edge in place.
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
    // Inverts the sum in rect(): for a parent 200 wide with anchors 0 and 1, a width of 150 needs
    // a delta of 150 - 200 = -50.
    Vector2 delta = m_sizeDelta;
    if (axis == Axis::Horizontal)
        delta.x = size - parent.x * (m_anchorMax.x - m_anchorMin.x);
    else
        delta.y = size - parent.y * (m_anchorMax.y - m_anchorMin.y);
    SetSizeDelta(delta);
}

} // namespace engine
