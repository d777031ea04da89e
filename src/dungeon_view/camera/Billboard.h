#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/view/Camera.h"

namespace PlayerView {

// Keeps its object facing a camera (the scene's main camera when none is set), after each
// frame's updates unless it is updated by hand. Reversed, it looks along the line from the
// camera through the object, so that texts read the right way round.
class Billboard final : public engine::Component {
public:
    void Setup(engine::Camera* camera, bool reversed, bool manualUpdate = false);
    engine::Camera* Camera() const;
    bool Reversed() const { return m_reversed; }
    // Turns the object now.
    void Face();

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> m_camera;
    bool m_reversed = false;
    bool m_manualUpdate = false;
};

} // namespace PlayerView
