/*
 * Runs the multikill message as a small state machine. ShowOrRefreshMultikill fills in the content
 * and enters ACTIVATE; Update then moves on to ACTIVE when the pop-in ends, to DEACTIVATE when the
 * stay timer runs out, and to WAITING after the fade. ChangeState does the work of entering a
 * state, while Update does the work of staying in it. The pop-in uses unscaled time but the two
 * timers use scaled time, so a paused game holds the message on screen.
 */
#include "dungeon_view/hud/widgets/FloaterText.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/config/ConfigUi.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/core/RectTransform.h"

namespace PlayerView {

void FloaterText::Awake() {
    m_tm = transform();
    m_transformAnimation = gameObject()->GetComponent<App::TransformAnimation>();
    if (!m_transformAnimation) m_transformAnimation = gameObject()->AddComponent<App::TransformAnimation>();
    m_stayTimer.set(App::ConfigUi::FLOATER_STAY_DURATION);
    m_stayTimer.end();
    m_exitTimer.set(App::ConfigUi::FLOATER_EXIT_DURATION);
    m_exitTimer.reset();
    m_taTask = std::make_shared<App::TransformAnimationTask>(transform(), App::ConfigUi::FLOATER_ENTRY_DURATION, 0.0f,
                                                             TimeUtil::DeltaTimeType::UNSCALED_DELTA_TIME);
    m_taTask->scale({1, 1, 1}, true, Easing::Function::OUT_BACK);
}

void FloaterText::SetAlpha(float alpha) {
    if (CanvasGroup) CanvasGroup->SetAlpha(alpha);
}

void FloaterText::SetAllMultikillObjectsActive(bool active) {
    for (auto& picture : Multikill)
        if (picture) picture->SetActive(active);
}

// With the count at 0 and the exit timer reset, the next multikill is accepted whatever its size.
// Setting alpha to 0 also finishes a fade whose last step fell short of it.
void FloaterText::EnterWaiting() {
    SetAlpha(0);
    m_exitTimer.reset();
    m_visibleKillCount = 0;
}

void FloaterText::ChangeState(FSMStates state) {
    // Entry work runs once per change, so asking for the current state again does not restart its
    // tween.
    if (state == m_currentFSMState) return;
    m_currentFSMState = state;
    switch (state) {
    case FSMStates::PREWARM:
        if (KillCountText) KillCountText->SetText("");
        SetAllMultikillObjectsActive(true);
        break;
    // This state does the same clearing as WAITING, and Update leaves it alone, so the widget can
    // rest here until the first multikill.
    case FSMStates::END_PREWARM:
        SetAllMultikillObjectsActive(false);
        EnterWaiting();
        break;
    case FSMStates::WAITING: EnterWaiting(); break;
    case FSMStates::ACTIVATE:
        SetAlpha(1);
        transform()->SetLocalScale({0, 0, 0});
        if (m_transformAnimation) {
            m_transformAnimation->stopAll();
            m_taTask->reset();
            m_transformAnimation->addTask(m_taTask);
        }
        break;
    default: break;
    }
}

// The exit timer has no elapsed time until the fade begins. While 5 kills are showing, a 3 is
// dropped and another 5 refreshes the message; once it is fading, a 3 is accepted.
void FloaterText::ShowOrRefreshMultikill(int killCount, double coinAmount) {
    // A smaller multikill never replaces a larger one still showing.
    if (m_exitTimer.timeElapsed() == 0 && killCount < m_visibleKillCount) return;
    if (KillCountText) KillCountText->SetText(std::to_string(killCount) + "体まとめて撃破!!");
    m_visibleKillCount = killCount;
    SetAllMultikillObjectsActive(false);
    // Counts the thresholds reached, and the highest one picks the picture. If they were 3, 5 and
    // 8, then 6 kills would reach two and show index 1. With fewer pictures than thresholds, the
    // last picture serves for the rest.
    const auto& thresholds = App::ConfigUi::MULTIKILL_THRESHOLD_LIST;
    const int n = static_cast<int>(
        std::count_if(thresholds.begin(), thresholds.end(), [killCount](int t) { return killCount >= t; }));
    if (n == 0) {
        engine::Log::Warning("Trying to show float text with fewer than " + std::to_string(thresholds.front()) +
                             " simulatenous kills.");
    } else if (!Multikill.empty()) {
        const size_t index = static_cast<size_t>(std::min(n - 1, static_cast<int>(Multikill.size()) - 1));
        if (Multikill[index]) Multikill[index]->SetActive(true);
    }
    if (ResourceAmount) {
        // Converting infinity or NaN to an integer is undefined, so those become 0; 12.9 coins
        // show as 12.
        const double whole = std::isfinite(coinAmount) ? std::floor(coinAmount) : 0;
        ResourceAmount->SetText("×" + std::to_string(static_cast<long long>(whole)));
        // The preferred size depends on the text, so the box is fitted after SetText.
        if (auto* rect = ResourceAmount->gameObject()->GetComponent<engine::RectTransform>())
            rect->SetSizeDelta({ResourceAmount->preferredWidth(), ResourceAmount->preferredHeight()});
    }
    // A refresh during the pop-in lets the tween run on, while one during the stay pops in again
    // from zero scale.
    m_stayTimer.reset();
    ChangeState(FSMStates::ACTIVATE);
}

void FloaterText::Update() {
    const float dt = engine::Time::deltaTime();
    switch (m_currentFSMState) {
    case FSMStates::PREWARM: ChangeState(FSMStates::END_PREWARM); break;
    case FSMStates::ACTIVATE:
        // Without an animation component there is nothing to wait for, so the stay begins at once.
        if (!m_transformAnimation || !m_transformAnimation->HasTasks()) ChangeState(FSMStates::ACTIVE);
        break;
    case FSMStates::ACTIVE:
        if (m_stayTimer.Idle())
            ChangeState(FSMStates::DEACTIVATE);
        else
            m_stayTimer.tick(dt);
        break;
    case FSMStates::DEACTIVATE:
        if (m_exitTimer.Idle()) {
            ChangeState(FSMStates::WAITING);
        } else {
            SetAlpha(1 - m_exitTimer.normalizedProgress());
            m_exitTimer.tick(dt);
        }
        break;
    default: break;
    }
}

} // namespace PlayerView
