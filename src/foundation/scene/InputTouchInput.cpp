/*
 * Passes touch queries straight to the engine's input and main camera, keeping no state.
 */
#include "foundation/scene/InputTouchInput.h"

#include "engine/input/Input.h"
#include "engine/view/Camera.h"

int InputTouchInput::TouchCount() const { return engine::Input::touchCount(); }

ITouchInput::Phase InputTouchInput::TouchPhase(int index) const {
    // Converted by number, so the engine's phase values must match those of Phase.
    return static_cast<Phase>(static_cast<int>(engine::Input::GetTouch(index).phase));
}

engine::Vector2 InputTouchInput::TouchPosition(int index) const { return engine::Input::GetTouch(index).position; }

engine::Vector3 InputTouchInput::ScreenToWorldPoint(engine::Vector3 screen) const {
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera the screen point comes back unconverted.
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}
