#pragma once
#include <any>
#include <string_view>

#include "engine/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/menus/Menu.h"

namespace PlayerView {

// A stand-in for a screen that the HUD opens before its own layer exists: its title and a
// close button, opened and closed on the menu stack like the real one.
class PlaceholderScreen : public AppPlayerView::Menu {
public:
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Text> Title;
    // What it was last opened with, for the real screen's parameter record to be checked against.
    const std::any& Parameter() const { return m_parameter; }

protected:
    void OnAwake() override;
    engine::Routine OnPreShowRoutine(std::any parameter) override;

private:
    std::any m_parameter;
};

} // namespace PlayerView
