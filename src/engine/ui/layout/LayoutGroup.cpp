/*
 * Computes the sizes that rows, columns and grids report, and places their children within them.
 * For each group CalculateLayout turns the children's measured sizes into per-axis totals, and
 * SetLayout later spends the group's actual size against those totals, so the first must run
 * before the second with the same children. Positions are insets from the left or top edge of the
 * parent. Setters only mark the UI's layout dirty; RebuildNow and ForceRebuildLayoutImmediate also
 * run the pass at once.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutPass.h"

namespace engine {

// With no UI system to reach, the setting is kept and nothing is marked.
void LayoutElement::Changed() {
    if (UiSystem* u = ui()) u->MarkLayoutDirty();
}

void LayoutGroup::Changed() {
    if (UiSystem* u = ui()) u->MarkLayoutDirty();
}

void LayoutGroup::SetPadding(RectOffset padding) {
    m_padding = padding;
    Changed();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    m_childAlignment = a;
    Changed();
}

void LayoutGroup::MarkForRebuild() { Changed(); }

void LayoutGroup::RebuildNow() {
    Changed();
    if (UiSystem* u = ui()) u->RunPass();
}

// Padding is added here, so the caller must pass the content size without it or it counts twice.
// Size 200, padding 10 on each side and content 100 leave a surplus of 80; an align of 0.5 starts
// the content at 10 + 40 = 50. Content too large gives a negative surplus, which moves the start
// back by the same share.
float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding, float size) const {
    const float pad = static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    const float surplus = size - (requiredWithoutPadding + pad);
    const float align = axis == 0 ? AnchorFractionX(m_childAlignment) : AnchorFractionFromTop(m_childAlignment);
    return static_cast<float>(axis == 0 ? m_padding.left : m_padding.top) + surplus * align;
}

void LayoutGroup::SetChild(std::vector<UiNode>& nodes, int child, int axis, float pos, float size, Vector2 parentSize) {
    nodes[static_cast<size_t>(child)].rect->SetInsetAndSizeFromParentEdge(
        axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size, parentSize);
}

// Moves the child along the axis but hands back its present size, for groups that do not control
// that size.
void LayoutGroup::SetChildPosition(std::vector<UiNode>& nodes, int child, int axis, float pos, Vector2 parentSize) {
    const UiNode& n = nodes[static_cast<size_t>(child)];
    const Vector2 size = LayoutPass::SizeIn(n, parentSize);
    n.rect->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                          axis == 0 ? size.x : size.y, parentSize);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const std::vector<UiNode>& nodes, int child, int axis,
                                                 Vector2 parentSize, float& min, float& pref, float& flex) const {
    const UiNode& n = nodes[static_cast<size_t>(child)];
    // A controlled child offers its measured range. An uncontrolled one reports its present size
    // as both minimum and preferred, so interpolating between them can't shrink its slot.
    if (m_control[axis]) {
        min = LayoutPass::Min(n, axis);
        pref = LayoutPass::Preferred(n, axis);
        flex = LayoutPass::Flexible(n, axis);
    } else {
        const Vector2 size = LayoutPass::SizeIn(n, parentSize);
        min = pref = axis == 0 ? size.x : size.y;
        flex = 0;
    }
    // Forced expansion applies to uncontrolled children too: their slot grows while their own size
    // stays.
    if (m_expand[axis]) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayout(std::vector<UiNode>& nodes, int index) {
    const Vector2 own = LayoutPass::OwnSize(nodes, index);
    for (int axis = 0; axis < 2; ++axis) {
        const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
        // True on the axis across the flow: vertical for a row, horizontal for a column. There the
        // largest child decides the totals; along the flow the children add up.
        const bool alongOther = m_vertical != (axis == 1);
        float totalMin = pad, totalPref = pad, totalFlex = 0;
        int count = 0;
        LayoutPass::ForEachChild(nodes, index, [&](int child) {
            float min, pref, flex;
            ChildSizes(nodes, child, axis, own, min, pref, flex);
            if (alongOther) {
                totalMin = std::max(min + pad, totalMin);
                totalPref = std::max(pref + pad, totalPref);
                totalFlex = std::max(flex, totalFlex);
            } else {
                totalMin += min + m_spacing;
                totalPref += pref + m_spacing;
                totalFlex += flex;
            }
            ++count;
        });
        // The loop adds a spacing after each child, so the last one is taken off. Three children
        // of 50 with spacing 10 make 180, then 170, plus padding. With no children only the
        // padding remains.
        if (!alongOther && count > 0) {
            totalMin -= m_spacing;
            totalPref -= m_spacing;
        }
        m_totalMin[axis] = totalMin;
        // Keeps preferred from falling below minimum, so SetLayout's interpolation never divides
        // by a negative range.
        m_totalPreferred[axis] = std::max(totalMin, totalPref);
        m_totalFlexible[axis] = totalFlex;
    }
}

void HorizontalOrVerticalLayoutGroup::SetLayout(std::vector<UiNode>& nodes, int index) {
    const Vector2 own = LayoutPass::OwnSize(nodes, index);
    for (int axis = 0; axis < 2; ++axis) {
        const float size = axis == 0 ? own.x : own.y;
        const bool alongOther = m_vertical != (axis == 1);
        const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
        const float align = axis == 0 ? AnchorFractionX(childAlignment()) : AnchorFractionFromTop(childAlignment());
        const float inner = size - pad;
        if (alongOther) {
            LayoutPass::ForEachChild(nodes, index, [&](int child) {
                float min, pref, flex;
                ChildSizes(nodes, child, axis, own, min, pref, flex);
                // A flexible child may fill the inner room, others stop at their preferred size.
                // With inner 100, minimum 20 and preferred 60, the result is 60 without flex and
                // 100 with it.
                const float required = std::clamp(inner, min, flex > 0 ? size : pref);
                const float start = StartOffset(axis, required, size);
                if (m_control[axis]) {
                    SetChild(nodes, child, axis, start, required, own);
                } else {
                    const Vector2 cs = LayoutPass::SizeIn(nodes[static_cast<size_t>(child)], own);
                    const float childSize = axis == 0 ? cs.x : cs.y;
                    // An uncontrolled child keeps its size, so the alignment is applied again to
                    // the room left inside its slot.
                    SetChildPosition(nodes, child, axis, start + (required - childSize) * align, own);
                }
            });
            continue;
        }
        float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
        float flexMultiplier = 0;
        const float surplus = size - m_totalPreferred[axis];
        if (surplus > 0) {
            // Spare room either shifts the whole run by the alignment or is shared out by flex,
            // never both. The total already includes padding, which is subtracted because
            // StartOffset adds it back.
            if (m_totalFlexible[axis] == 0)
                pos = StartOffset(axis, m_totalPreferred[axis] - pad, size);
            else
                flexMultiplier = surplus / m_totalFlexible[axis];
        }
        // How far children grow from minimum to preferred: totals of 100 and 200 in a size of 150
        // give 0.5. Equal totals keep 1, which avoids dividing by zero, and a size under the
        // minimum gives 0, so children overflow at their minimum.
        float lerp = 1;
        if (m_totalMin[axis] != m_totalPreferred[axis])
            lerp = std::clamp((size - m_totalMin[axis]) / (m_totalPreferred[axis] - m_totalMin[axis]), 0.0f, 1.0f);
        LayoutPass::ForEachChild(nodes, index, [&](int child) {
            float min, pref, flex;
            ChildSizes(nodes, child, axis, own, min, pref, flex);
            // With a surplus of 60 and flex values 1 and 2, the multiplier is 20 and the slots
            // gain 20 and 40.
            const float childSize = min + (pref - min) * lerp + flex * flexMultiplier;
            if (m_control[axis])
                SetChild(nodes, child, axis, pos, childSize, own);
            else
                SetChildPosition(nodes, child, axis, pos, own);
            pos += childSize + m_spacing;
        });
    }
}

int GridLayoutGroup::Columns(int count, float width) const {
    switch (m_constraint) {
    case Constraint::FixedColumnCount: return m_constraintCount;
    // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns. The setter keeps the count at
    // 1 or more, so the division is valid.
    case Constraint::FixedRowCount: return std::max(1, (count + m_constraintCount - 1) / m_constraintCount);
    case Constraint::Flexible:
    default: {
        const float step = m_cellSize.x + m_spacing.x;
        if (step <= 0) return std::max(count, 1);
        // One spacing is added because n cells have n - 1 gaps: width 320 with cells of 100 and
        // spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps rounding from losing a column
        // that fits exactly.
        return std::max(1, static_cast<int>(std::floor(
                               (width - static_cast<float>(padding().horizontal()) + m_spacing.x + 0.001f) / step)));
    }
    }
}

void GridLayoutGroup::CalculateLayout(std::vector<UiNode>& nodes, int index) {
    int count = 0;
    LayoutPass::ForEachChild(nodes, index, [&](int) { ++count; });
    int minCols = 1, prefCols = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        minCols = prefCols = m_constraintCount;
    } else if (m_constraint == Constraint::FixedRowCount) {
        minCols = prefCols = std::max(1, (count + m_constraintCount - 1) / m_constraintCount);
    } else {
        // Prefers a nearly square grid: 7 children give a root of about 2.65, so 3 columns. The
        // minimum stays at one column.
        prefCols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    }
    const float ph = static_cast<float>(padding().horizontal()), pv = static_cast<float>(padding().vertical());
    m_totalMin[0] = ph + (m_cellSize.x + m_spacing.x) * static_cast<float>(minCols) - m_spacing.x;
    m_totalPreferred[0] = ph + (m_cellSize.x + m_spacing.x) * static_cast<float>(prefCols) - m_spacing.x;
    const Vector2 own = LayoutPass::OwnSize(nodes, index);
    // The height depends on the columns that fit the present width, so a change of width can
    // change the height reported.
    const int cols = std::max(1, Columns(count, own.x));
    const int rows = m_constraint == Constraint::FixedRowCount ? m_constraintCount : (count + cols - 1) / cols;
    m_totalMin[1] = m_totalPreferred[1] = pv + (m_cellSize.y + m_spacing.y) * static_cast<float>(rows) - m_spacing.y;
    m_totalFlexible[0] = m_totalFlexible[1] = 0;
}

void GridLayoutGroup::SetLayout(std::vector<UiNode>& nodes, int index) {
    int count = 0;
    LayoutPass::ForEachChild(nodes, index, [&](int) { ++count; });
    // The clamp below needs an upper bound of at least 1.
    if (count == 0) return;
    const Vector2 own = LayoutPass::OwnSize(nodes, index);
    // Columns beyond the number of children are dropped, so alignment works on occupied cells: 2
    // children under a fixed count of 5 are placed as 2 columns.
    const int cols = std::clamp(Columns(count, own.x), 1, count);
    const int rows = (count + cols - 1) / cols;
    const float requiredX = static_cast<float>(cols) * m_cellSize.x + static_cast<float>(cols - 1) * m_spacing.x;
    const float requiredY = static_cast<float>(rows) * m_cellSize.y + static_cast<float>(rows - 1) * m_spacing.y;
    const float startX = StartOffset(0, requiredX, own.x);
    const float startY = StartOffset(1, requiredY, own.y);
    int i = 0;
    LayoutPass::ForEachChild(nodes, index, [&](int child) {
        // Fills row by row: with 3 columns, index 4 lands in column 1, row 1.
        const int x = i % cols, y = i / cols;
        SetChild(nodes, child, 0, startX + (m_cellSize.x + m_spacing.x) * static_cast<float>(x), m_cellSize.x, own);
        SetChild(nodes, child, 1, startY + (m_cellSize.y + m_spacing.y) * static_cast<float>(y), m_cellSize.y, own);
        ++i;
    });
}

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    m_fit[0] = m;
    if (UiSystem* u = ui()) u->MarkLayoutDirty();
}
void ContentSizeFitter::SetVerticalFit(FitMode m) {
    m_fit[1] = m;
    if (UiSystem* u = ui()) u->MarkLayoutDirty();
}

void ContentSizeFitter::SetLayout(std::vector<UiNode>& nodes, int index) {
    UiNode& n = nodes[static_cast<size_t>(index)];
    for (int axis = 0; axis < 2; ++axis) {
        if (m_fit[axis] == FitMode::Unconstrained) continue;
        const float size = m_fit[axis] == FitMode::MinSize ? LayoutPass::Min(n, axis) : LayoutPass::Preferred(n, axis);
        const RectTransform::Axis a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
        // Read again for each axis, after any horizontal change. The rectangle is written only
        // when the size differs.
        const Vector2 current = LayoutPass::OwnSize(nodes, index);
        if ((axis == 0 ? current.x : current.y) != size) n.rect->SetSizeWithCurrentAnchors(a, size);
    }
}

// The rectangle serves only to find the engine, and null falls back to the current one. The mark
// covers that engine's whole UI layout, not just this rectangle.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    Engine* e = rect ? rect->OwnerEngine() : Engine::Current();
    if (e) e->Ui().MarkLayoutDirty();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    Engine* e = rect ? rect->OwnerEngine() : Engine::Current();
    if (!e) return;
    e->Ui().MarkLayoutDirty();
    e->Ui().RunPass();
}

} // namespace engine
