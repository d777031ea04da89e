#pragma once
#include "foundation/scene/ITouchInput.h"

// The touch screen as the engine's input reports it this frame, converted through the main
// camera.
class InputTouchInput final : public ITouchInput {
public:
    int TouchCount() const override;
    Phase TouchPhase(int index) const override;
    engine::Vector2 TouchPosition(int index) const override;
    engine::Vector3 ScreenToWorldPoint(engine::Vector3 screen) const override;
};
