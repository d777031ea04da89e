/*
 * Fades a canvas group's alpha with one routine at a time, advancing a timer by unscaled time.
 * AnimateToAlpha and SetTransparent both stop the fade under way first, so two never write the
 * alpha together. The image is switched on before a fade and off only at alpha 0.
 */
#include "ui/hud_widgets/CanvasGroupAlphaFading.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace PlayerView {

void CanvasGroupAlphaFading::Awake() {
    if (!CanvasGroup) CanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    m_image = gameObject()->GetComponent<engine::Image>();
}

void CanvasGroupAlphaFading::Stop() {
    StopRoutine(m_animationRoutine);
    m_animationRoutine.Clear();
}

engine::RoutineHandle CanvasGroupAlphaFading::AnimateToAlpha(float alpha, float duration, float delay) {
    Stop();
    // The earlier fade is already stopped here, so on an inactive object the alpha stays wherever
    // that fade had left it.
    if (!gameObject()->activeInHierarchy()) return {};
    m_animationRoutine = StartRoutine(Fade(alpha, duration, delay));
    return m_animationRoutine;
}

engine::Routine CanvasGroupAlphaFading::Fade(float alpha, float duration, float delay) {
    if (delay > 0) co_await engine::WaitRealSeconds{delay};
    if (engine::Image* image = m_image.Get()) image->SetEnabled(true);
    engine::CanvasGroup* group = CanvasGroup.Get();
    // Read after the delay, so the fade starts from the alpha of that moment. From 0.2 to 1, half
    // the progress gives 0.2 + 0.8 * 0.5 = 0.6.
    const float from = group ? group->alpha() : alpha;
    if (duration > 0) {
        m_timer.set(duration);
        while (!m_timer.Idle()) {
            if (engine::CanvasGroup* g = CanvasGroup.Get())
                g->SetAlpha(from + (alpha - from) * m_timer.normalizedProgress());
            m_timer.tick(engine::Time::unscaledDeltaTime());
            co_await engine::NextFrame{};
        }
    }
    // Writes the exact target, which the loop may stop short of; IsTransparent compares with
    // exactly 0.
    if (engine::CanvasGroup* g = CanvasGroup.Get()) g->SetAlpha(alpha);
    if (alpha == 0)
        if (engine::Image* image = m_image.Get()) image->SetEnabled(false);
    m_animationRoutine.Clear();
}

void CanvasGroupAlphaFading::SetTransparent(bool transparent) {
    Stop();
    if (engine::CanvasGroup* g = CanvasGroup.Get()) g->SetAlpha(transparent ? 0.0f : 1.0f);
    if (engine::Image* image = m_image.Get()) image->SetEnabled(!transparent);
}

bool CanvasGroupAlphaFading::IsTransparent() const {
    engine::CanvasGroup* g = CanvasGroup.Get();
    return g && g->alpha() == 0;
}

} // namespace PlayerView
