#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/tabs/MenuTab.h"

namespace AppPlayerView {

// A row of side tabs: the selected one shows its selected-state object, the others their
// buttons; a push selects that tab and tells the owner, which reads SelectedTabIndex.
class MenuTabManager : public engine::Component {
public:
    // Set in the template.
    std::vector<engine::Ref<MenuTab>> _MenuTabs;

    void Init(std::function<void()> action);
    void SetSelectedTab(int index);
    // Hides every tab of that index whole.
    void HideMenuTab(int index);
    std::vector<MenuTab*> GetMenuTabs() const;
    int SelectedTabIndex() const { return m_selectedTabIndex; }
    void OnPushTabButton(int index);

private:
    int m_selectedTabIndex = 0;
    std::function<void()> _engineAction;
};

} // namespace AppPlayerView
