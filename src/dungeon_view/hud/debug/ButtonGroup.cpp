/*
 * On waking, it ties each button and repeat-click button under the object, inactive ones included,
 * to OnButton, which hands the name to OnClickDelegate if one is set when the press comes.
 */
#include "dungeon_view/hud/debug/ButtonGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "ui/hud_widgets/TurboClick.h"

namespace DebugView {

void ButtonGroup::Awake() {
    for (engine::Button* button : gameObject()->GetComponentsInChildren<engine::Button>(true)) {
        // The listener holds its own copy of the name.
        const std::string name = button->gameObject()->name();
        button->onClick().AddListener([this, name] { OnButton(name); }, this);
    }
    for (PlayerView::TurboClick* turbo : gameObject()->GetComponentsInChildren<PlayerView::TurboClick>(true)) {
        turbo->SetCLICK_INTERVAL(0.01f);
        const std::string name = turbo->gameObject()->name();
        turbo->OnClick.Subscribe([this, name] { OnButton(name); });
    }
}

} // namespace DebugView
