#pragma once
#include <string_view>

#include "ui/menus/ModalMenu.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/graphics/Text.h"

namespace AppPlayerView {

// The maintenance notice, shown with a plain text. Closing it fails every queued request with
// the maintenance code and returns to the title.
class MaintenanceMenu : public ModalMenu {
public:
    static constexpr std::string_view TemplateName() { return "MaintenanceMenu"; }
    static constexpr int32_t SERVER_MAINTENANCE = 100503;

    void Close();

    engine::Text* DateText() const { return _dateText.Get(); }
    engine::Button* ConfirmButton() const { return m_confirmButton.Get(); }
    void SetParts(engine::Text* dateText, engine::Button* confirm) {
        _dateText = dateText;
        m_confirmButton = confirm;
    }

protected:
    void OnAwake() override;
    engine::Routine OnPreShowRoutine(std::any parameter) override;

private:
    engine::Ref<engine::Text> _dateText;
    engine::Ref<engine::Button> m_confirmButton;
};

} // namespace AppPlayerView
