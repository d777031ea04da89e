/*
 * Ties a side tab's button to its manager. A push first gives this tab its selected look, then
 * passes TabIndex to the manager, which sets the whole row.
 */
#include "ui/tabs/MenuTab.h"

#include "ui/input/ButtonUtility.h"
#include "ui/tabs/MenuTabManager.h"

namespace AppPlayerView {

void MenuTab::Awake() { Bind(); }

void MenuTab::SetTabButton(engine::Button* button) {
    _TabButton = button;
    // Bind returns early while m_bound is set, so the flag is cleared for the new button.
    m_bound = false;
    Bind();
}

void MenuTab::Bind() {
    engine::Button* button = _TabButton.Get();
    // Without a button m_bound stays false, so a SetTabButton after Awake still binds.
    if (m_bound || !button) return;
    m_bound = true;
    engine::Ref<MenuTab> self(this);
    ButtonUtility::ApplyAttributeButton(
        button,
        [self] {
            if (MenuTab* tab = self.Get()) tab->OnPushTabButton();
        },
        this, SoundResource::SE::No_18_Switch);
}

void MenuTab::EnableMyself() {
    if (engine::GameObject* selected = _SelectedObj.Get()) selected->SetActive(true);
    if (engine::Button* button = _TabButton.Get()) button->gameObject()->SetActive(false);
}

void MenuTab::DisableMyself() {
    if (engine::GameObject* selected = _SelectedObj.Get()) selected->SetActive(false);
    if (engine::Button* button = _TabButton.Get()) button->gameObject()->SetActive(true);
}

void MenuTab::OnPushTabButton() {
    EnableMyself();
    if (MenuTabManager* manager = _menuTabManager.Get()) manager->OnPushTabButton(TabIndex);
}

} // namespace AppPlayerView
