#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/state_and_time/ManualTimer.h"
#include "foundation/tweens_and_curves/TransformAnimation.h"

namespace PlayerView {

// The multikill banner: the kill count, a grade picture and the bonus coins, popped in on real
// time, then kept and faded on game time.
class FloaterText : public engine::Component {
public:
    enum class FSMStates : int {
        INITIALIZE = 0,
        PREWARM = 1,
        END_PREWARM = 2,
        WAITING = 3,
        ACTIVATE = 4,
        ACTIVE = 5,
        DEACTIVATE = 6,
    };

    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::Text> KillCountText;
    engine::Ref<engine::Text> ResourceAmount;
    std::vector<engine::Ref<engine::GameObject>> Multikill;

    FSMStates CurrentState() const { return m_currentFSMState; }
    int VisibleKillCount() const { return m_visibleKillCount; }
    // The master routine is never started, so the banner never reports itself visible.
    bool IsVisible() const { return m_masterRoutine.IsRunning(); }

    void ChangeState(FSMStates state);
    void prewarm() { ChangeState(FSMStates::PREWARM); }
    void ShowOrRefreshMultikill(int killCount, double coinAmount);
    void SetAllMultikillObjectsActive(bool active);

protected:
    void Awake() override;
    void Update() override;

private:
    void SetAlpha(float alpha);
    void EnterWaiting();

    engine::Ref<engine::Transform> m_tm;
    engine::Ref<App::TransformAnimation> m_transformAnimation;
    ManualTimer m_stayTimer;
    ManualTimer m_exitTimer;
    engine::RoutineHandle m_masterRoutine;
    int m_visibleKillCount = 0;
    std::shared_ptr<App::TransformAnimationTask> m_taTask;
    FSMStates m_currentFSMState = FSMStates::INITIALIZE;
};

} // namespace PlayerView
