/*
 * Carries menu, badge, back navigation and gesture events from whoever raises them to whoever
 * listens. Each event has a pair of methods over one field: the On... method returns the field by
 * reference, for handlers to be added or removed, and the method without On invokes it with the
 * arguments given. The bus keeps no record of past events beyond the handler fields.
 */
#pragma once
#include "ui/IEventBus.h"

namespace AppPlayerView {

// The menu layer's event bus: one multicast handler field per event.
class EventBus final : public IEventBus {
public:
    // The reference points into the bus itself, so it must not be used after the bus is destroyed.
    Events::UpdateBadgeEvent& OnUpdateBadge() override { return m_OnUpdateBadge; }
    void UpdateBadge(const GameLogic::UserBadge::Data& badge) override { m_OnUpdateBadge.Invoke(badge); }
    Events::MenuChangeStartedEvent& OnMenuChangeStarted() override { return m_OnMenuChangeStarted; }
    // Source comes first, then target. Both are Menu pointers, so the compiler does not notice a
    // swap.
    void MenuChangeStarted(Menu* source, Menu* target) override { m_OnMenuChangeStarted.Invoke(source, target); }
    // Has the same handler type as OnMenuChangeStarted; a handler attached to the wrong one of the
    // two still compiles.
    Events::MenuChangedEvent& OnMenuChanged() override { return m_OnMenuChanged; }
    void MenuChanged(Menu* source, Menu* target) override { m_OnMenuChanged.Invoke(source, target); }
    Events::MenuHideCompletedEvent& OnMenuHideCompleted() override { return m_OnMenuHideCompleted; }
    void MenuHideCompleted(Menu* source) override { m_OnMenuHideCompleted.Invoke(source); }
    Events::MenuShowStartedEvent& OnMenuShowStarted() override { return m_OnMenuShowStarted; }
    void MenuShowStarted(Menu* source) override { m_OnMenuShowStarted.Invoke(source); }
    Events::MenuShowCompletedEvent& OnMenuShowCompleted() override { return m_OnMenuShowCompleted; }
    void MenuShowCompleted(Menu* source) override { m_OnMenuShowCompleted.Invoke(source); }
    Events::NavigateBackEvent& OnNavigateBack() override { return m_OnNavigateBack; }
    void NavigateBack() override { m_OnNavigateBack.Invoke(); }
    Events::GestureSwipeRecognizedEvent& OnGestureSwipeRecognized() override { return m_OnGestureSwipeRecognized; }
    // The recognizer is passed by reference, not copied, so handlers see the caller's own object
    // and one handler's changes are visible to the next.
    void GestureSwipeRecognized(engine::SwipeRecognizer& r) override { m_OnGestureSwipeRecognized.Invoke(r); }
    Events::GesturePanRecognizedEvent& OnGesturePanRecognized() override { return m_OnGesturePanRecognized; }
    void GesturePanRecognized(engine::PanRecognizer& r) override { m_OnGesturePanRecognized.Invoke(r); }
    Events::GesturePanCompletedEvent& OnGesturePanCompleted() override { return m_OnGesturePanCompleted; }
    void GesturePanCompleted(engine::PanRecognizer& r) override { m_OnGesturePanCompleted.Invoke(r); }
    Events::GestureTapRecognizedEvent& OnGestureTapRecognized() override { return m_OnGestureTapRecognized; }
    void GestureTapRecognized(engine::TapRecognizer& r) override { m_OnGestureTapRecognized.Invoke(r); }

private:
    // A further event needs an alias in Events, two methods in IEventBus, and the overrides and a
    // field here.
    Events::UpdateBadgeEvent m_OnUpdateBadge;
    Events::MenuChangeStartedEvent m_OnMenuChangeStarted;
    Events::MenuChangedEvent m_OnMenuChanged;
    Events::MenuHideCompletedEvent m_OnMenuHideCompleted;
    Events::MenuShowStartedEvent m_OnMenuShowStarted;
    Events::MenuShowCompletedEvent m_OnMenuShowCompleted;
    Events::NavigateBackEvent m_OnNavigateBack;
    Events::GestureSwipeRecognizedEvent m_OnGestureSwipeRecognized;
    Events::GesturePanRecognizedEvent m_OnGesturePanRecognized;
    Events::GesturePanCompletedEvent m_OnGesturePanCompleted;
    Events::GestureTapRecognizedEvent m_OnGestureTapRecognized;
};

} // namespace AppPlayerView
