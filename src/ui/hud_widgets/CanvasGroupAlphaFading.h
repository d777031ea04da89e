#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/state_and_time/ManualTimer.h"

namespace PlayerView {

// An alpha fade of a canvas group on real time (it runs while the game is paused); an image on
// the same object is enabled while it shows and disabled once faded out.
class CanvasGroupAlphaFading : public engine::Component {
public:
    // From the template, else the one on this object.
    engine::Ref<engine::CanvasGroup> CanvasGroup;

    // Each returns the running fade, which a caller may wait for, or an empty handle when the
    // object is inactive (the alpha then stays) or the fade ended at once.
    engine::RoutineHandle AnimateToAlpha(float alpha, float duration, float delay);
    engine::RoutineHandle AnimateToBlack(float duration, float delay) { return AnimateToAlpha(1, duration, delay); }
    engine::RoutineHandle AnimateToTransparent(float duration, float delay) {
        return AnimateToAlpha(0, duration, delay);
    }
    void SetTransparent(bool transparent);

    bool IsAnimating() const { return m_animationRoutine.IsRunning(); }
    bool IsTransparent() const;
    float TimeRemaining() const { return m_timer.timeRemaining(); }

protected:
    void Awake() override;

private:
    engine::Routine Fade(float alpha, float duration, float delay);
    void Stop();

    engine::Ref<engine::Image> m_image;
    ManualTimer m_timer;
    engine::RoutineHandle m_animationRoutine;
};

} // namespace PlayerView
