#pragma once
#include <array>
#include <utility>
#include <vector>

#include "engine/ITransformWatcher.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/core/Rect.h"
#include "engine/ui/core/UiBehaviour.h"

namespace engine {

// The rectangle of a user-interface element, on the same object as its Transform: anchors
// (fractions of the parent rectangle), a pivot (fraction of its own), and the offsets of its
// corners from the anchors. The anchored position is the pivot's offset from the anchor
// reference point; it is read from and written to the transform's local x and y, so moving
// the transform moves the rectangle. Changing a rectangle keeps the anchored positions of
// itself and of the rectangles below it, as layouts expect.
// The UI pass works out where it lands on the screen (`screenRect`); any change to it or to
// its transform marks the pass dirty.
class RectTransform final : public UiBehaviour, public ITransformWatcher {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() : UiBehaviour(kRect) {}

    Vector2 anchorMin() const { return m_anchorMin; }
    Vector2 anchorMax() const { return m_anchorMax; }
    Vector2 pivot() const { return m_pivot; }
    Vector2 sizeDelta() const { return m_sizeDelta; }
    Vector2 anchoredPosition() const;
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Makes the rectangle that size along the axis, keeping its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in its own space: the pivot is at (0, 0).
    Rect rect() const;
    // Lower-left, upper-left, upper-right, lower-right, in world space.
    std::array<Vector3, 4> GetWorldCorners() const;

    // The rectangle of the parent object, or null at a root (whose parent size counts as 0).
    RectTransform* parentRect() const;

    // Anchors the axis to one edge of the parent and sets the inset from it and the size
    // there (what layouts do to their children).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // The same, for a layout that knows the parent's size: when only the position changes,
    // it is set without looking the parent's size up again.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size, Vector2 parentSize);

    // Where the last UI pass put it on the screen, in pixels (lower-left origin, y up): the
    // bounding box of its corners. Empty until a pass has seen it under a canvas.
    Rect screenRect() const { return m_screenRect; }
    Vector2 screenCenter() const { return m_screenRect.center(); }

    void OnTransformChanged() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    void CatchUp() { HearNextChange(); }
    void Dirty();
    Vector2 ParentSize() const;
    Vector2 AnchorReference() const;
    void CollectBelow(std::vector<std::pair<RectTransform*, Vector2>>& out) const;
    template <class F> void Change(F&& change);

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100, 100};
    Rect m_screenRect;
    Transform* m_watched = nullptr;
    // The parent's rectangle as last looked up, for the parent transform it was found on.
    mutable Ref<RectTransform> m_parentRect;
    mutable Transform* m_parentRectOf = nullptr;
    Transform* m_seenParent = nullptr; // the parent when the pass last built its tree
};

} // namespace engine
