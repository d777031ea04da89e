#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace PlayerView {

// The full-screen tap catcher behind the open HUD menus.
class Overlay final : public engine::Component {
public:
    engine::GraphicRaycaster* GraphicRaycaster() const { return m_raycaster.Get(); }
    std::function<void()> OnClicked;

protected:
    void Awake() override;

private:
    engine::Ref<engine::GraphicRaycaster> m_raycaster;
};

} // namespace PlayerView
