#pragma once
#include <vector>

#include "engine/ui/core/TextAnchor.h"
#include "engine/ui/core/UiBehaviour.h"
#include "engine/ui/core/UiNode.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Places its active children (in sibling order) inside its rectangle less the padding. It
// reports the room they need as its own sizes. Any setting changed makes the layout dirty;
// the UI pass rebuilds it.
class LayoutGroup : public UiBehaviour, public ILayoutElement {
public:
    const RectOffset& padding() const { return m_padding; }
    void SetPadding(RectOffset padding);
    TextAnchor childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor a);

    float minSize(int axis) const override { return m_totalMin[axis & 1]; }
    float preferredSize(int axis) const override { return m_totalPreferred[axis & 1]; }
    float flexibleSize(int axis) const override { return m_totalFlexible[axis & 1]; }

    // Marks it for the next pass, or lays it out now (the whole pass runs).
    void MarkForRebuild();
    void RebuildNow();

    // The pass's two steps (children are already measured when Calculate runs).
    virtual void CalculateLayout(std::vector<UiNode>& nodes, int index) = 0;
    virtual void SetLayout(std::vector<UiNode>& nodes, int index) = 0;

protected:
    LayoutGroup() : UiBehaviour(kLayoutController | kLayoutElement) {}
    void Changed();
    // The start of the content along the axis for content of that size (padding excluded).
    float StartOffset(int axis, float requiredWithoutPadding, float size) const;
    static void SetChild(std::vector<UiNode>& nodes, int child, int axis, float pos, float size, Vector2 parentSize);
    static void SetChildPosition(std::vector<UiNode>& nodes, int child, int axis, float pos, Vector2 parentSize);

    float m_totalMin[2] = {0, 0};
    float m_totalPreferred[2] = {0, 0};
    float m_totalFlexible[2] = {0, 0};

private:
    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
};

// Children in a row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float s) {
        m_spacing = s;
        Changed();
    }
    bool childControlWidth() const { return m_control[0]; }
    bool childControlHeight() const { return m_control[1]; }
    bool childForceExpandWidth() const { return m_expand[0]; }
    bool childForceExpandHeight() const { return m_expand[1]; }
    void SetChildControlWidth(bool v) {
        m_control[0] = v;
        Changed();
    }
    void SetChildControlHeight(bool v) {
        m_control[1] = v;
        Changed();
    }
    void SetChildForceExpandWidth(bool v) {
        m_expand[0] = v;
        Changed();
    }
    void SetChildForceExpandHeight(bool v) {
        m_expand[1] = v;
        Changed();
    }

    void CalculateLayout(std::vector<UiNode>& nodes, int index) override;
    void SetLayout(std::vector<UiNode>& nodes, int index) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    void ChildSizes(const std::vector<UiNode>& nodes, int child, int axis, Vector2 parentSize, float& min, float& pref,
                    float& flex) const;
    bool m_vertical;
    float m_spacing = 0;
    bool m_control[2] = {true, true};
    bool m_expand[2] = {true, true};
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children in cells of one size, filling rows from the upper left.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 s) {
        m_cellSize = s;
        Changed();
    }
    Vector2 spacing() const { return m_spacing; }
    void SetSpacing(Vector2 s) {
        m_spacing = s;
        Changed();
    }
    Constraint constraint() const { return m_constraint; }
    void SetConstraint(Constraint c) {
        m_constraint = c;
        Changed();
    }
    int constraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int n) {
        m_constraintCount = n < 1 ? 1 : n;
        Changed();
    }

    void CalculateLayout(std::vector<UiNode>& nodes, int index) override;
    void SetLayout(std::vector<UiNode>& nodes, int index) override;

private:
    int Columns(int count, float width) const;
    Vector2 m_cellSize{100, 100};
    Vector2 m_spacing{0, 0};
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

// Sizes its own rectangle to what its content asks for.
class ContentSizeFitter final : public UiBehaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    ContentSizeFitter() : UiBehaviour(kLayoutController) {}

    FitMode horizontalFit() const { return m_fit[0]; }
    FitMode verticalFit() const { return m_fit[1]; }
    void SetHorizontalFit(FitMode m);
    void SetVerticalFit(FitMode m);

    void SetLayout(std::vector<UiNode>& nodes, int index);

private:
    FitMode m_fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

// Layouts by rectangle: mark for the next pass, or run the pass now.
class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(class RectTransform* rect);
    static void ForceRebuildLayoutImmediate(class RectTransform* rect);
};

} // namespace engine
