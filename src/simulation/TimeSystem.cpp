#include "simulation/TimeSystem.h"

#include <algorithm>

#include "engine/Time.h"
#include "gameplay/systems/ITimePause.h"

namespace GameLogic {

void TimeSystem::AddTimePause(ITimePause* source) { m_timePauseList.push_back(source); }

void TimeSystem::Clear() { m_timePauseList.clear(); }

void TimeSystem::Update() {
    const bool paused = std::any_of(m_timePauseList.begin(), m_timePauseList.end(),
                                    [](const ITimePause* source) { return source && source->IsPause(); });
    if (paused == m_isPause) return;
    m_isPause = paused;
    engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
}

void TimeSystem::OnDestroy() {
    // A run that ends while frozen must not leave the next scene frozen.
    if (!m_isPause) return;
    m_isPause = false;
    engine::Time::SetTimeScale(1.0f);
}

} // namespace GameLogic
