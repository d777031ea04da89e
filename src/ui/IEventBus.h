#pragma once
#include "ui/Events.h"

namespace AppPlayerView {

// The menu layer's event bus (AppPlayerView::Binder::EventBus): for each event its handler
// field (subscribe and unsubscribe through it) and its raise operation, which calls every
// subscribed handler at once in subscription order and does nothing without subscribers.
class IEventBus {
public:
    virtual ~IEventBus() = default;

    // The badge flags changed: the row is the account's badge row after a reply or a page
    // message updated it.
    virtual Events::UpdateBadgeEvent& OnUpdateBadge() = 0;
    virtual void UpdateBadge(const GameLogic::UserBadge::Data& badge) = 0;

    // The back key was released with no back-navigation action to take it.
    virtual Events::NavigateBackEvent& OnNavigateBack() = 0;
    virtual void NavigateBack() = 0;
};

} // namespace AppPlayerView
