#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Slider.h"

namespace PlayerView {

// The hero's level and experience, with a level-up animation.
class UICharacterLevel final : public engine::Component {
public:
    engine::Ref<engine::Text> _LevelText;
    engine::Ref<engine::Slider> _LevelSlider;
    engine::Ref<engine::Animator> _LevelupAnimator;

    void Initialize() { Refresh(false); }
    void Refresh(bool levelUp);

protected:
    void Awake() override;
};

} // namespace PlayerView
