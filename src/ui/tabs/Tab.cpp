/*
 * Turns touches on a strip of buttons into a tab change: TouchChangeTab checks the blocks,
 * ChangeTab checks the index, and ForceChangeTab redraws through the view, tells the owner and
 * starts the pause.
 */
#include "ui/tabs/Tab.h"

#include "engine/GameObject.h"
#include "ui/input/ButtonUtility.h"

namespace AppPlayerView {

TabView* Tab::EnsureView() {
    if (!m_tabView) {
        m_tabView = gameObject()->GetComponent<TabView>();
        if (TabView* view = m_tabView.Get()) view->Init();
    }
    return m_tabView.Get();
}

void Tab::Start() {
    if (!m_tabView) m_tabView = gameObject()->GetComponent<TabView>();
}

void Tab::TouchChangeTab(int iType) {
    if (m_disableButton || m_interval > 0) return;
    ButtonUtility::PlaySe(SoundResource::SE::No_18_Switch);
    ChangeTab(iType);
}

void Tab::ChangeTab(int iType) {
    TabView* view = EnsureView();
    const int count = view ? static_cast<int>(view->TabButtonImageList.size()) : 0;
    if (iType < 0 || iType >= count || iType == m_type) return;
    // Set before the owner's action runs, so a touch arriving during it is refused; ForceChangeTab
    // clears it at the end.
    m_disableButton = true;
    ForceChangeTab(iType);
}

void Tab::ForceChangeTab(int iType) {
    m_type = iType;
    if (TabView* view = EnsureView())
        view->Change(iType, m_activeSprite, m_inActiveSprite, m_activeTextColor, m_inActiveTextColor,
                     m_activeOutlineColor, m_inActiveOutlineColor, m_isUpdateSize);
    if (m_action) m_action(iType);
    m_interval = INTERVAL;
    m_disableButton = false;
}

void Tab::SetTab(engine::Button* button) {
    if (TabView* view = EnsureView()) view->Add(button);
}

void Tab::ClearTab() {
    // With -1 every valid index counts as a change, so tab 0 can be chosen again.
    m_type = -1;
    if (TabView* view = m_tabView.Get()) view->Clear();
}

} // namespace AppPlayerView
