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

    // The menu stack accepted a transition, and finished a show or a close.
    virtual Events::MenuChangeStartedEvent& OnMenuChangeStarted() = 0;
    virtual void MenuChangeStarted(Menu* sourceMenuType, Menu* targetMenuType) = 0;
    virtual Events::MenuChangedEvent& OnMenuChanged() = 0;
    virtual void MenuChanged(Menu* sourceMenu, Menu* targetMenu) = 0;

    // The menu stack or the modal layer finished hiding a screen, or is about to show one, or
    // finished showing it. The screen is null when it was destroyed meanwhile.
    virtual Events::MenuHideCompletedEvent& OnMenuHideCompleted() = 0;
    virtual void MenuHideCompleted(Menu* sourceMenuType) = 0;
    virtual Events::MenuShowStartedEvent& OnMenuShowStarted() = 0;
    virtual void MenuShowStarted(Menu* sourceMenu) = 0;
    virtual Events::MenuShowCompletedEvent& OnMenuShowCompleted() = 0;
    virtual void MenuShowCompleted(Menu* sourceMenu) = 0;

    // The back key was released with no back-navigation action to take it.
    virtual Events::NavigateBackEvent& OnNavigateBack() = 0;
    virtual void NavigateBack() = 0;

    // The input service's gesture recognisers, while UI input is on.
    virtual Events::GestureSwipeRecognizedEvent& OnGestureSwipeRecognized() = 0;
    virtual void GestureSwipeRecognized(engine::SwipeRecognizer& recognizer) = 0;
    virtual Events::GesturePanRecognizedEvent& OnGesturePanRecognized() = 0;
    virtual void GesturePanRecognized(engine::PanRecognizer& recognizer) = 0;
    virtual Events::GesturePanCompletedEvent& OnGesturePanCompleted() = 0;
    virtual void GesturePanCompleted(engine::PanRecognizer& recognizer) = 0;
    virtual Events::GestureTapRecognizedEvent& OnGestureTapRecognized() = 0;
    virtual void GestureTapRecognized(engine::TapRecognizer& recognizer) = 0;
};

} // namespace AppPlayerView
