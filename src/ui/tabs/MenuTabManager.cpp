/*
 * Keeps a row of tabs in step with one selected index. Init gives each tab its way back to this
 * manager, so it must run before a push can reach OnPushTabButton.
 */
#include "ui/tabs/MenuTabManager.h"

#include "engine/GameObject.h"

namespace AppPlayerView {

void MenuTabManager::Init(std::function<void()> action) {
    for (MenuTab* tab : GetMenuTabs()) tab->Init(this);
    _engineAction = std::move(action);
}

void MenuTabManager::SetSelectedTab(int index) {
    const std::vector<MenuTab*> tabs = GetMenuTabs();
    for (MenuTab* tab : tabs) tab->EnableMyself();
    m_selectedTabIndex = index;
    for (MenuTab* tab : tabs)
        if (tab->TabIndex != index) tab->DisableMyself();
}

void MenuTabManager::HideMenuTab(int index) {
    for (MenuTab* tab : GetMenuTabs())
        if (tab->TabIndex == index) tab->gameObject()->SetActive(false);
}

std::vector<MenuTab*> MenuTabManager::GetMenuTabs() const {
    std::vector<MenuTab*> tabs;
    for (const auto& tab : _MenuTabs)
        if (MenuTab* t = tab.Get()) tabs.push_back(t);
    return tabs;
}

void MenuTabManager::OnPushTabButton(int index) {
    SetSelectedTab(index);
    // Called after the index is stored, so an owner reading SelectedTabIndex here gets the new
    // tab.
    if (_engineAction) _engineAction();
}

} // namespace AppPlayerView
