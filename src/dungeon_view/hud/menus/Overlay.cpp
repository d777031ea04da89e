/*
 * Turns a pointer click on the overlay into a call of OnClicked, which is read at click time and
 * so may be set or replaced after Awake.
 */
#include "dungeon_view/hud/menus/Overlay.h"

#include "engine/GameObject.h"
#include "engine/ui/widgets/EventTrigger.h"

namespace PlayerView {

void Overlay::Awake() {
    m_raycaster = gameObject()->GetComponent<engine::GraphicRaycaster>();
    auto* trigger = gameObject()->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = gameObject()->AddComponent<engine::EventTrigger>();
    trigger->Add(engine::EventTrigger::EventTriggerType::PointerClick)
        .callback.AddListener([this](engine::PointerEventData&) {
            if (OnClicked) OnClicked();
        });
}

} // namespace PlayerView
