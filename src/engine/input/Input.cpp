/*
 * Forwards the static Input and Screen calls to the state owned by the current engine's UI system.
 * The engine is looked up on every call, so answers follow whichever one is current. With no
 * engine, input reads come from an empty state, while screen reads and writes go to a fallback
 * that keeps its values.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"
#include "engine/input/InputState.h"
#include "engine/input/Screen.h"
#include "engine/ui/core/UiSystem.h"

namespace engine {

const InputState& Input::State() {
    static const InputState none;
    Engine* e = Engine::Current();
    return e ? e->Ui().input() : none;
}

bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
bool Input::anyKey() { return State().anyKey(); }
int Input::touchCount() { return State().touchCount(); }
Touch Input::GetTouch(int index) { return State().GetTouch(index); }
bool Input::touchSupported() { return State().touchSupported(); }
Vector2 Input::mousePosition() { return State().mousePosition(); }
bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }

void Input::SetSource(std::shared_ptr<IInputSource> source) {
    // With no engine the source is not kept for a later one, and the call does nothing.
    if (Engine* e = Engine::Current()) e->Ui().input().SetSource(std::move(source));
}
void Input::SetTouchSupported(bool supported) {
    if (Engine* e = Engine::Current()) e->Ui().input().SetTouchSupported(supported);
}

namespace {
ScreenState& DefaultScreen() {
    static ScreenState s;
    return s;
}
ScreenState& CurrentScreen() {
    Engine* e = Engine::Current();
    // Nothing here copies the fallback's values into an engine, so settings made before one exists
    // stay in the fallback.
    return e ? e->Ui().screen() : DefaultScreen();
}
void ScreenChanged() {
    if (Engine* e = Engine::Current()) e->Ui().MarkScreenChanged();
}
} // namespace

int Screen::width() { return CurrentScreen().width; }
int Screen::height() { return CurrentScreen().height; }
float Screen::dpi() { return CurrentScreen().dpi; }
Rect Screen::safeArea() { return CurrentScreen().safeArea; }

void Screen::SetSize(int width, int height) {
    ScreenState& s = CurrentScreen();
    // At least one pixel each way, so a zero or negative size never reaches the state.
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
    // The safe area follows the full size, so 800 by 600 gives (0, 0, 800, 600), until SetSafeArea
    // raises the flag; from then on a resize leaves it alone.
    if (!s.safeAreaSet) s.safeArea = Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
    ScreenChanged();
}

// Negative and NaN values become 0, which GestureRecognizer::CmToPixels treats as unknown.
void Screen::SetDpi(float dpi) { CurrentScreen().dpi = dpi > 0 ? dpi : 0; }

void Screen::SetSafeArea(Rect area) {
    ScreenState& s = CurrentScreen();
    s.safeArea = area;
    s.safeAreaSet = true;
}

} // namespace engine
