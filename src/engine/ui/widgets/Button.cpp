/*
 * Forwards a click to the onClick listeners if the button may react.
 */
#include "engine/ui/widgets/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    m_onClick.Invoke();
}

} // namespace engine
