/*
 * Feeds pointer events and unscaled time to a TurboClickClock and raises OnClick when Update finds
 * a repeat due. Without a button on the object, presses are ignored and nothing is raised.
 */
#include "ui/hud_widgets/TurboClick.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace PlayerView {

void TurboClick::Awake() {
    engine::Button* button = gameObject()->GetComponent<engine::Button>();
    m_button = button;
}

void TurboClick::OnPointerDown(engine::PointerEventData&) {
    if (m_button) m_clock.PointerDown(engine::Time::unscaledTime());
}

void TurboClick::OnPointerUp(engine::PointerEventData&) {
    if (m_button) m_clock.PointerUp();
}

void TurboClick::OnPointerEnter(engine::PointerEventData&) { m_clock.PointerEnter(engine::Time::unscaledTime()); }

void TurboClick::OnPointerExit(engine::PointerEventData&) { m_clock.PointerExit(); }

void TurboClick::Update() {
    if (!m_button) return;
    // One poll per frame, so at most one click per frame however short the interval is.
    if (m_clock.Poll(engine::Time::unscaledTime())) OnClick.Invoke();
}

} // namespace PlayerView
