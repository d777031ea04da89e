#pragma once
#include "ui/IEventBus.h"

namespace AppPlayerView {

// The menu layer's event bus: one multicast handler field per event.
class EventBus final : public IEventBus {
public:
    Events::UpdateBadgeEvent& OnUpdateBadge() override { return m_OnUpdateBadge; }
    void UpdateBadge(const GameLogic::UserBadge::Data& badge) override { m_OnUpdateBadge.Invoke(badge); }

private:
    Events::UpdateBadgeEvent m_OnUpdateBadge;
};

} // namespace AppPlayerView
