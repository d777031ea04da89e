#pragma once
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/tweens_and_curves/TransformAnimation.h"
#include "ui/hud_widgets/CanvasGroupAlphaFading.h"

namespace PlayerView {

// The two-line caption of a rare enemy, a boss or the super frenzy: the strip pops open, the
// lines slam in with small camera shakes, it stays about two seconds and folds away. Runs on
// game time.
class AnnouncementBanner : public engine::Component {
public:
    engine::Ref<engine::Image> Bg;
    engine::Ref<App::TransformAnimation> BgTa;
    engine::Ref<engine::Text> Text1, Text2;
    engine::Ref<App::TransformAnimation> TextTa1, TextTa2;
    engine::Ref<CanvasGroupAlphaFading> TextGroup1, TextGroup2;

    engine::RectTransform* RectTm() const { return m_rectTm.Get(); }
    bool Running() const { return m_activeRoutine.IsRunning(); }

    // Restarts the banner from its first step when one is already showing.
    void show(const std::string& line1, const std::string& line2, bool isShake, float delay, float durationMultiplier,
              std::optional<engine::Color> bgColor = std::nullopt);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine BannerRoutine(std::string line1, std::string line2, bool isShake, float delay, float m,
                                  engine::Color bgColor);
    engine::Routine Slam(engine::Ref<engine::Text> text, engine::Ref<App::TransformAnimation> ta,
                         engine::Ref<CanvasGroupAlphaFading> group, float m);
    void Shake(float intensity, float decay) const;
    static void Animate(const engine::Ref<App::TransformAnimation>& ta, engine::Transform* tm, engine::Vector3 target,
                        float duration, Easing::Function easing);

    engine::Ref<engine::RectTransform> m_rectTm;
    engine::RoutineHandle m_activeRoutine;
};

} // namespace PlayerView
