/*
 * Drives a TextCountUp from one endless routine that passes it each frame's unscaled time, and
 * writes the values it reports to the text. Show is the common exit for counted and directly set
 * values, and puts back the text colour read in Awake.
 */
#include "ui/hud_widgets/AnimatedTextCounter.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace PlayerView {

void AnimatedTextCounter::Awake() {
    engine::Text* text = gameObject()->GetComponent<engine::Text>();
    if (!text) text = gameObject()->AddComponent<engine::Text>();
    m_text = text;
    m_defaultColour = text->color();
}

void AnimatedTextCounter::Show(double value, bool isSilent) {
    if (engine::Text* text = m_text.Get()) {
        text->SetColor(m_defaultColour);
        text->SetText(TextCountUp::Format(value));
    }
    if (!isSilent) OnChanged.Invoke();
}

void AnimatedTextCounter::Set(double value, bool clearQueue, bool isSilent) {
    m_count.Set(value, clearQueue);
    if (clearQueue && IsActiveAndEnabled()) {
        StopRoutine(m_masterRoutine);
        m_masterRoutine = StartRoutine(MasterRoutine());
    }
    // Shows the stored value, not the argument: Set(-5, ...) displays 0, because the count clamps
    // it first.
    Show(m_count.CurrentValue(), isSilent);
}

engine::Routine AnimatedTextCounter::MasterRoutine() {
    for (;;) {
        m_count.Frame(engine::Time::unscaledDeltaTime(), [this](double v) { Show(v, false); });
        co_await engine::NextFrame{};
    }
}

} // namespace PlayerView
