#pragma once
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/core/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "ui/tabs/TabView.h"

namespace AppPlayerView {

// A strip of tab buttons that tells its screen which tab was chosen. After each change the
// strip ignores touches for INTERVAL frames, so that a quick second touch cannot switch again
// while the screen is still rebuilding for the first.
class Tab : public engine::Component {
public:
    static constexpr int INTERVAL = 10;

    // The template's appearance (defaults as a new component has them).
    std::shared_ptr<engine::Sprite> m_activeSprite;
    engine::Color m_activeTextColor{1, 1, 1, 1};
    engine::Color m_activeOutlineColor{0, 0, 0, 1};
    std::shared_ptr<engine::Sprite> m_inActiveSprite;
    engine::Color m_inActiveTextColor{0, 0, 0, 1};
    engine::Color m_inActiveOutlineColor{1, 1, 1, 1};
    bool m_isUpdateSize = true;

    void SetAction(std::function<void(int)> action) { m_action = std::move(action); }
    // What a tab button calls with its index (wired in the template): plays the switch sound and
    // changes the tab, unless touches are blocked.
    void TouchChangeTab(int iType);
    // To another valid tab only; blocks touches while the owner is told.
    void ChangeTab(int iType);
    // Redraws and tells the owner even for the tab already selected.
    void ForceChangeTab(int iType);
    void SetDisableButton(bool flag) { m_disableButton = flag; }
    int TabType() const { return m_type; }
    // Adds one tab button to the view.
    void SetTab(engine::Button* button);
    void ClearTab();

    TabView* View() const { return m_tabView.Get(); }
    int Interval() const { return m_interval; }
    bool DisableButton() const { return m_disableButton; }

protected:
    void Start() override;
    void Update() override {
        if (m_interval > 0) --m_interval;
    }

private:
    // The view of this object, initialised from its buttons when first taken.
    TabView* EnsureView();

    int m_type = -1;
    std::function<void(int)> m_action;
    bool m_disableButton = false;
    int m_interval = 0;
    engine::Ref<TabView> m_tabView;
};

} // namespace AppPlayerView
