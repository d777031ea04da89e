#pragma once
#include <functional>
#include <memory>
#include <string>

#include "dungeon_view/camera/Billboard.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/view/Camera.h"
#include "engine/view/SpriteRenderer.h"
#include "engine/view/TextMesh.h"
#include "foundation/pools/IPoolable.h"
#include "foundation/state_and_time/ManualTimer.h"
#include "foundation/tweens_and_curves/TransformAnimation.h"

namespace PlayerView {

// A number shown in the scene where a hit or a heal happened: it pops in, stays a moment,
// drifts and fades, all on real time.
class CombatTextIngame : public engine::Component, public IPoolable {
public:
    engine::Ref<engine::TextMesh> MainText;
    engine::Ref<engine::TextMesh> ShadowText;
    engine::Ref<PlayerView::Billboard> Billboard;
    engine::Ref<engine::SpriteRenderer> Icon;
    std::function<void(CombatTextIngame*)> EndCallback;

    bool Running() const { return m_mainRoutine.IsRunning(); }
    // The camera the text faces (and whose axes it drifts along).
    void initialize(engine::Camera* camera);
    void setText(const std::string& text, engine::Color color);
    void setFontSize(int size);
    void show(float stayDuration, float fadeOutDuration, engine::Vector3 move);
    void cleanUpForReuse() override { StopRoutine(m_mainRoutine); }

protected:
    void Awake() override;

private:
    engine::Routine MainRoutine(float stayDuration, float fadeOutDuration, engine::Vector3 move);
    void SetAlpha(float alpha);

    engine::Color m_origShadowColor = engine::Color::Black();
    engine::Ref<App::TransformAnimation> m_ta;
    engine::RoutineHandle m_mainRoutine;
    ManualTimer m_timer;
    std::shared_ptr<App::TransformAnimationTask> m_taTask1, m_taTask2;
};

} // namespace PlayerView
