#pragma once
#include "engine/Component.h"
#include "engine/animation/Animator.h"
#include "engine/Ref.h"
#include "foundation/state_and_time/ManualTimer.h"
#include "engine/GameObject.h"
#include "engine/ui/graphics/Image.h"

namespace AppPlayerView {

// The connecting indicator's view: a full-screen overlay that blocks input as soon as it is
// active, and that darkens and shows its content after one second of real time.
class ConnectingUI final : public engine::Component {
public:
    static constexpr float OVERLAY_DELAY = 1.0f;
    static constexpr float SHOWN_ALPHA = 0.5f;

    void Activate(bool iIsShow, bool iIsForceShow);
    void Show(bool iIsShow);

    engine::Image* Overlay() const { return _overlay.Get(); }
    engine::GameObject* Content() const { return _content.Get(); }
    engine::Animator* ContentAnimator() const { return _animator.Get(); }
    bool Darkened() const;
    // The content's animator keeps playing on real time while the game is paused.
    void SetParts(engine::Image* overlay, engine::GameObject* content, engine::Animator* animator);

protected:
    void Update() override;

private:
    engine::Ref<engine::Image> _overlay;
    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::Animator> _animator;
    ManualTimer m_overlayTimer{OVERLAY_DELAY, false};
};

} // namespace AppPlayerView
