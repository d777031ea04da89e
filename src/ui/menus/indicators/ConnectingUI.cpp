/*
 * Moves the indicator between three states: inactive, active but see-through, and darkened with
 * its content shown. Activate picks the state, and Update makes the step from the second to the
 * third when the delay has run out.
 */
#include "ui/menus/indicators/ConnectingUI.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/graphics/Image.h"

namespace AppPlayerView {

void ConnectingUI::SetParts(engine::Image* overlay, engine::GameObject* content, engine::Animator* animator) {
    _overlay = overlay;
    _content = content;
    _animator = animator;
    if (animator) animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
}

void ConnectingUI::Activate(bool iIsShow, bool iIsForceShow) {
    gameObject()->SetActive(iIsShow || iIsForceShow);
    if (!iIsShow && !iIsForceShow) return;
    if (iIsForceShow) {
        // A forced show does not wait, so a delay still running from an earlier call is ended.
        m_overlayTimer.end();
        Show(true);
        return;
    }
    // The delay starts anew with each unforced call: one at 0 s and another at 0.6 s darken the
    // overlay at 1.6 s.
    m_overlayTimer.set(OVERLAY_DELAY);
    Show(false);
}

void ConnectingUI::Update() {
    if (m_overlayTimer.Idle()) return;
    if (m_overlayTimer.tick(engine::Time::unscaledDeltaTime())) Show(true);
}

void ConnectingUI::Show(bool iIsShow) {
    if (engine::Image* overlay = _overlay.Get()) {
        engine::Color c = overlay->color();
        // Only the alpha is replaced; the overlay keeps its colour.
        c.a = iIsShow ? SHOWN_ALPHA : 0.0f;
        overlay->SetColor(c);
    }
    if (engine::GameObject* content = _content.Get()) content->SetActive(iIsShow);
}

bool ConnectingUI::Darkened() const {
    engine::Image* overlay = _overlay.Get();
    return overlay && overlay->color().a > 0;
}

} // namespace AppPlayerView
