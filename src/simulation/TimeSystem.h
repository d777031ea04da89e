#pragma once
#include <vector>

#include "engine/Component.h"
#include "gameplay/systems/ITimeSystem.h"

namespace GameLogic {

class ITimePause;

// Freezes the run's world while a menu, a modal dialog, the connecting indicator or a video is
// on screen: the time scale is 0 while any registered source pauses, else 1. The scale is only
// written when the paused state changes, so another writer's scale stands while it holds.
class TimeSystem final : public engine::Component, public ITimeSystem {
public:
    void AddTimePause(ITimePause* source) override;
    bool IsPause() const override { return m_isPause; }
    void Clear() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool m_isPause = false;
    std::vector<ITimePause*> m_timePauseList;
};

} // namespace GameLogic
