/*
 * Turns pointer events into pressed and hovered flags, and those, together with interactability,
 * into a tint on the target graphic. The state is worked out anew at each refresh and not stored,
 * so code that changes a flag or colour must call UpdateVisuals afterwards.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {
namespace {
// The factor scales alpha as well, and nothing is clamped here.
Color Mul(Color a, Color b, float m) { return {a.r * b.r * m, a.g * b.g * m, a.b * b.b * m, a.a * b.a * m}; }
} // namespace

void Selectable::Awake() {
    // A target set earlier is kept; otherwise the graphic on the same object is used.
    if (!m_target.Get() && gameObject()) m_target = Ref<Graphic>(gameObject()->GetComponent<Graphic>());
}

void Selectable::OnEnable() { UpdateVisuals(); }

void Selectable::OnDisable() {
    // Both flags are dropped so that enabling it again doesn't show an old press or hover.
    m_pressed = m_hovered = false;
    UpdateVisuals();
}

Graphic* Selectable::targetGraphic() const { return m_target.Get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_target = Ref<Graphic>(graphic);
    UpdateVisuals();
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_colors = colors;
    UpdateVisuals();
}

void Selectable::SetInteractable(bool value) {
    if (value == m_interactable) return;
    m_interactable = value;
    // Only the press is cleared. Hover is still tracked while not interactable, so the highlight
    // returns at once if the pointer is still over it.
    if (!value) m_pressed = false;
    UpdateVisuals();
}

bool Selectable::IsInteractable() const {
    if (!m_interactable) return false;
    // Walks from this object to the root, and one enabled, non-interactable group is enough to
    // refuse. A group that ignores its parents ends the walk, but only after the other groups on
    // its object are checked.
    for (Transform* t = transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable()) return false;
            if (g->ignoreParentGroups()) stop = true;
        }
        if (stop) break;
    }
    return true;
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order is the priority: disabled hides a press, and a press hides a hover.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pressed) return SelectionState::Pressed;
    if (m_hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::UpdateVisuals() {
    Graphic* g = m_target.Get();
    if (!g) return;
    Color c = m_colors.normalColor;
    switch (currentSelectionState()) {
    case SelectionState::Disabled: c = m_colors.disabledColor; break;
    case SelectionState::Pressed: c = m_colors.pressedColor; break;
    case SelectionState::Highlighted: c = m_colors.highlightedColor; break;
    case SelectionState::Selected: c = m_colors.selectedColor; break;
    case SelectionState::Normal: break;
    }
    // White leaves the colour as it is, so only the multiplier changes it.
    g->SetTint(Mul(c, Color::White(), m_colors.colorMultiplier));
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    m_pressed = true;
    UpdateVisuals();
}
void Selectable::OnPointerUp(PointerEventData&) {
    // Released without an interactable check, so a press can't stick if that changed in between.
    m_pressed = false;
    UpdateVisuals();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    m_hovered = true;
    UpdateVisuals();
}
void Selectable::OnPointerExit(PointerEventData&) {
    m_hovered = false;
    UpdateVisuals();
}

} // namespace engine
