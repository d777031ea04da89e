#pragma once
#include "ui/IEventBus.h"

namespace AppPlayerView {

// The menu layer's event bus: one multicast handler field per event.
class EventBus final : public IEventBus {
public:
    Events::UpdateBadgeEvent& OnUpdateBadge() override { return m_OnUpdateBadge; }
    void UpdateBadge(const GameLogic::UserBadge::Data& badge) override { m_OnUpdateBadge.Invoke(badge); }
    Events::NavigateBackEvent& OnNavigateBack() override { return m_OnNavigateBack; }
    void NavigateBack() override { m_OnNavigateBack.Invoke(); }

private:
    Events::UpdateBadgeEvent m_OnUpdateBadge;
    Events::NavigateBackEvent m_OnNavigateBack;
};

} // namespace AppPlayerView
