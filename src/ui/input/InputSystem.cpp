/*
 * Gathers pointer, gesture and back-key input on one object. Awake finds or adds the event system
 * and sets up swipe, pan and tap recognizers, whose callbacks go through Raise to the UI event
 * bus; Update feeds the Escape key to m_back. The event system's enabled state is the one switch
 * behind InputEnabled: it gates the gestures and is passed along with the key.
 */
#include "ui/input/InputSystem.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/events/RaycastResult.h"
#include "ui/Binder.h"

namespace AppPlayerView {

void InputSystem::RegisterTemplate() {
    engine::Templates::Register(TemplatePath, [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("InputSystem", parent);
        // The event system is added before the service so that Awake's lookup finds this one
        // instead of adding a second.
        go->AddComponent<engine::EventSystem>();
        go->AddComponent<InputSystem>();
        return go;
    });
}

void InputSystem::Awake() {
    engine::EventSystem* events = gameObject()->GetComponent<engine::EventSystem>();
    if (!events) events = gameObject()->AddComponent<engine::EventSystem>();
    m_engineEventSystem = events;
    m_usesTouch = engine::Input::touchSupported();
    events->SetPixelDragThreshold(DragThreshold::Pixels(engine::Screen::dpi()));

    auto* gestures = gameObject()->AddComponent<engine::GestureService>();
    // Gestures follow a single finger; further touches are not processed.
    gestures->maxTouchesToProcess = 1;
    m_gestureService = gestures;
    auto swipe = std::make_shared<engine::SwipeRecognizer>();
    swipe->minimumDistanceCm = 0.2f;
    // The callbacks capture this, so they rely on the gesture service, which sits on the same
    // object, not outliving this component.
    swipe->onRecognized = [this](engine::SwipeRecognizer& r) { Raise(&IEventBus::GestureSwipeRecognized, r); };
    auto pan = std::make_shared<engine::PanRecognizer>();
    pan->minimumPanDistanceCm = 0.05f;
    pan->onRecognized = [this](engine::PanRecognizer& r) { Raise(&IEventBus::GesturePanRecognized, r); };
    pan->onCompleted = [this](engine::PanRecognizer& r) { Raise(&IEventBus::GesturePanCompleted, r); };
    auto tap = std::make_shared<engine::TapRecognizer>();
    tap->maxDurationSeconds = 0.4f;
    tap->maxDeltaMovementCm = 0.5f;
    tap->onRecognized = [this](engine::TapRecognizer& r) { Raise(&IEventBus::GestureTapRecognized, r); };
    gestures->AddRecognizer(swipe);
    gestures->AddRecognizer(pan);
    gestures->AddRecognizer(tap);
}

// Takes the bus method as a member pointer, so one body serves the three recognizer types. The bus
// is looked up at each gesture, and a gesture that arrives while input is disabled is dropped, not
// queued.
template <class R> void InputSystem::Raise(void (IEventBus::*raise)(R&), R& recognizer) const {
    if (!InputEnabled()) return;
    if (IEventBus* bus = Binder::EventBus()) (bus->*raise)(recognizer);
}

void InputSystem::OnEnable() {
    if (IEventBus* bus = Binder::EventBus()) {
        m_menuChangeStarted = bus->OnMenuChangeStarted().Subscribe([](Menu*, Menu*) {});
        m_menuChanged = bus->OnMenuChanged().Subscribe([](Menu*, Menu*) {});
    }
    m_back.Clear();
}

void InputSystem::OnDisable() {
    if (IEventBus* bus = Binder::EventBus()) {
        bus->OnMenuChangeStarted().Unsubscribe(m_menuChangeStarted);
        bus->OnMenuChanged().Unsubscribe(m_menuChanged);
    }
    m_menuChangeStarted = m_menuChanged = 0;
}

// A destroyed event system counts as disabled input.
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
    // The count is checked first because GetTouch(0) needs a finger on the screen. The (0, 0)
    // answer is also a real screen position, so callers that must tell them apart ask
    // hasActiveTouch.
    if (m_usesTouch) return engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Vector2{};
    return engine::Input::mousePosition();
}

engine::RectTransform* InputSystem::getRectTransformUnderMouse() const {
    engine::EventSystem* events = m_engineEventSystem.Get();
    if (!events) return nullptr;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(getTouchOrMouseCurrentScreenPos(), hits);
    // Only the first hit is considered: if its object has no RectTransform the answer is null,
    // even when later hits have one.
    if (hits.empty() || !hits.front().gameObject) return nullptr;
    return hits.front().gameObject->GetComponent<engine::RectTransform>();
}

} // namespace AppPlayerView
