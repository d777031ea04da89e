#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "ui/widgets/CircleOutline.h"

namespace AppPlayerView {

// Keeps a toggle's label and its outline in the on or off colours of the shared colour table,
// and plays the switch sound when the toggle is tapped.
class ToggleHelper : public engine::Component {
public:
    // Names the colours of the shared table; any other value keeps the template's colour.
    enum class UseColor : int32_t { black = 0, orange = 1, red = 2, white = 3, skyBlue = 4 };

    // Set in the template (before the helper is created).
    UseColor m_activeTextUseColor = UseColor::black;
    UseColor m_activeOutlineUseColor = UseColor::white;
    UseColor m_inactiveTextUseColor = UseColor::white;
    UseColor m_inactiveOutlineUseColor = UseColor::black;
    engine::Color m_activeTextColor{0, 0, 0, 1};
    engine::Color m_activeOutlineColor{1, 1, 1, 1};
    engine::Color m_inactiveTextColor{1, 1, 1, 1};
    engine::Color m_inactiveOutlineColor{0, 0, 0, 1};
    engine::Ref<engine::Text> m_toggleText;
    engine::Ref<Utility::CircleOutline> m_toggleTextOutline;

    engine::Toggle* toggle() const { return m_toggle.Get(); }

protected:
    // Takes the toggle, resolves the colours, applies them and follows the toggle.
    void Awake() override;

private:
    void Apply(bool on);

    engine::Ref<engine::Toggle> m_toggle;
};

} // namespace AppPlayerView
