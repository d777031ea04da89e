/*
 * Stores the group's settings and marks the UI system's rectangles dirty, but only when a value
 * really changes.
 */
#include "engine/ui/core/CanvasGroup.h"

#include <algorithm>

#include "engine/ui/core/UiSystem.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    // Clamping comes before the comparison, so setting 1.5 on a group already at 1 marks nothing.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha == m_alpha) return;
    m_alpha = alpha;
    if (UiSystem* u = ui()) u->MarkRectsDirty();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (value == m_blocksRaycasts) return;
    m_blocksRaycasts = value;
    if (UiSystem* u = ui()) u->MarkRectsDirty();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (value == m_ignoreParentGroups) return;
    m_ignoreParentGroups = value;
    if (UiSystem* u = ui()) u->MarkRectsDirty();
}

} // namespace engine
