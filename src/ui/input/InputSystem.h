#pragma once
#include <functional>

#include <cstdint>

#include "engine/Component.h"
#include "engine/input/GestureService.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "ui/IEventBus.h"
#include "ui/input/BackNavigation.h"

namespace AppPlayerView {

// The persistent input service: owns the UI's pointer event system (on the same object), sets
// its drag threshold from the screen density, and turns the back key into a back-navigation
// action or the UI event NavigateBack.
class InputSystem : public engine::Component {
public:
    static constexpr float DRAG_THRESHOLD_INCHES = DragThreshold::DRAG_THRESHOLD_INCHES;
    static constexpr const char* TemplatePath = "Templates/InputSystem";

    // Registers the input template: an object with the event system and this service.
    static void RegisterTemplate();

    bool InputEnabled() const;
    void SetInputEnabled(bool enabled);
    bool UsesTouch() const { return m_usesTouch; }
    engine::EventSystem* EngineEventSystem() const { return m_engineEventSystem.Get(); }
    engine::GestureService* GestureService() const { return m_gestureService.Get(); }

    void PushBackNavigationListener(std::function<void()> action) {
        m_back.PushBackNavigationListener(std::move(action));
    }
    void PopBackNavigationListener() { m_back.PopBackNavigationListener(); }

    // With touch, whether a finger is down; without, whether the left mouse button is held.
    bool hasActiveTouch() const;
    // With touch, the first finger's position, (0, 0) without one; without touch, the mouse.
    engine::Vector2 getTouchOrMouseCurrentScreenPos() const;
    // The rectangle of the first UI object under that position, or null.
    engine::RectTransform* getRectTransformUnderMouse() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class R> void Raise(void (IEventBus::*raise)(R&), R& recognizer) const;

    engine::Ref<engine::EventSystem> m_engineEventSystem;
    engine::Ref<engine::GestureService> m_gestureService;
    uint64_t m_menuChangeStarted = 0, m_menuChanged = 0;
    bool m_usesTouch = false;
    BackNavigation m_back;
};

} // namespace AppPlayerView
