#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/widgets/Button.h"

namespace AppPlayerView {

class MenuTabManager;

// One side tab: its button while another tab is selected, its selected-state object while it
// is the selected one.
class MenuTab : public engine::Component {
public:
    engine::Ref<engine::GameObject> _SelectedObj;
    int TabIndex = 0;

    engine::Button* TabButton() const { return _TabButton.Get(); }
    // Set in the template: bound at once to select this tab, with the switch sound, until the
    // tab is destroyed.
    void SetTabButton(engine::Button* button);

    void Init(MenuTabManager* manager) { _menuTabManager = manager; }
    void EnableMyself();
    void DisableMyself();
    void OnPushTabButton();

protected:
    void Awake() override;

private:
    void Bind();

    engine::Ref<engine::Button> _TabButton;
    engine::Ref<MenuTabManager> _menuTabManager;
    bool m_bound = false;
};

} // namespace AppPlayerView
