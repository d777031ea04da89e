#include "ui/input/InputSystem.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/events/RaycastResult.h"

namespace AppPlayerView {

void InputSystem::Awake() {
    engine::EventSystem* events = gameObject()->GetComponent<engine::EventSystem>();
    if (!events) events = gameObject()->AddComponent<engine::EventSystem>();
    m_engineEventSystem = events;
    m_usesTouch = engine::Input::touchSupported();
    events->SetPixelDragThreshold(DragThreshold::Pixels(engine::Screen::dpi()));
}

bool InputSystem::InputEnabled() const {
    engine::EventSystem* events = m_engineEventSystem.Get();
    return events && events->enabled();
}

void InputSystem::SetInputEnabled(bool enabled) {
    if (engine::EventSystem* events = m_engineEventSystem.Get()) events->SetEnabled(enabled);
}

void InputSystem::Update() {
    m_back.Frame(engine::Input::GetKeyDown(engine::KeyCode::Escape), engine::Input::GetKeyUp(engine::KeyCode::Escape),
                 InputEnabled());
}

bool InputSystem::hasActiveTouch() const {
    if (m_usesTouch) return engine::Input::touchCount() > 0;
    return engine::Input::GetMouseButton(0);
}

engine::Vector2 InputSystem::getTouchOrMouseCurrentScreenPos() const {
    if (m_usesTouch) return engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Vector2{};
    return engine::Input::mousePosition();
}

engine::RectTransform* InputSystem::getRectTransformUnderMouse() const {
    engine::EventSystem* events = m_engineEventSystem.Get();
    if (!events) return nullptr;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(getTouchOrMouseCurrentScreenPos(), hits);
    if (hits.empty() || !hits.front().gameObject) return nullptr;
    return hits.front().gameObject->GetComponent<engine::RectTransform>();
}

} // namespace AppPlayerView
