#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/tweens_and_curves/Easing.h"
#include "foundation/tweens_and_curves/TransformAnimation.h"
#include "platform/Random.h"

namespace PlayerView {

// An expanding, fading echo behind an icon or a text: up to three copies drawn right behind
// the target, each growing to MAX_SCALE while it fades out (real time), then pausing. A
// looping graphic that plays on awake pulses by itself; Play starts one more echo.
class PulsatingGraphic : public engine::Component {
public:
    static constexpr int MAX_NUM_SIMULTANEOUS_PULSES = 3;
    // The engine's user-interface layer.
    static constexpr int UI_LAYER = 5;

    // One echo copy.
    struct Duplicate {
        engine::Ref<engine::GameObject> Go;
        engine::Ref<engine::RectTransform> Tm;
        engine::Ref<engine::Image> Image;
        engine::Ref<engine::Text> Text;
        engine::Ref<App::TransformAnimation> Ta;
        std::shared_ptr<App::TransformAnimationTask> TaTask;
        engine::Ref<engine::CanvasGroup> Cg;
        bool Enabled = false; // a pulse is requested or running
        engine::RoutineHandle AnimationRoutine;
    };

    // From the template: one of the two.
    engine::Ref<engine::Image> TargetImage;
    engine::Ref<engine::Text> TargetText;
    float MAX_SCALE = 1.3f;
    float ANIMATION_DURATION = 1.5f;
    float WAIT_BETWEEN_CYCLES = 0.2f;
    Easing::Function EASING = Easing::Function::OUT_CUBIC;
    bool LOOPING = true;
    bool PLAY_ON_AWAKE = true;

    // One more echo on the first idle copy; nothing when all are busy.
    void Play();
    void UpdateImageSprite(std::shared_ptr<engine::Sprite> sprite);
    const std::vector<Duplicate>& Duplicates() const { return m_duplicates; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine AnimationRoutine(size_t index);
    void MakeDuplicate();
    void Refresh(Duplicate& d) const;
    engine::Graphic* GraphicOf(const Duplicate& d) const;

    engine::Ref<engine::RectTransform> m_targetRectTm;
    std::vector<Duplicate> m_duplicates;
    platform::Random m_random{0x9175e};
};

} // namespace PlayerView
