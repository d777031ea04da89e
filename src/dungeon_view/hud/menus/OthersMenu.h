#pragma once
#include "dungeon_view/hud/menus/MenuBase.h"
#include "engine/Ref.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"

#include "app/context/MulticastEvent.h"

namespace PlayerView {

// The others menu (notices, presents, missions, gacha, profile, help) with its switch button
// and the badges of what is new.
class OthersMenu final : public MenuBase {
public:
    engine::Ref<engine::Button> SwitchButton;
    engine::Ref<engine::Image> menuBadge, noticeBadge, presentBadge, missionBadge;
    engine::Ref<engine::Button> noticeButton, presentButton, missionButton, gachaButton, profileButton, helpButton;

    // Shows the badges of the user's badge row; with no row every badge is hidden.
    void UpdateBadge(bool isShowNoticeBadge, bool isShowMissionBadge);
    void UpdateBadgeFromUser();
    // The present badge: an unreceived present exists.
    bool CheckBadge() const;

protected:
    void OnSetup() override;
    void OnDestroy() override;

private:
    App::MulticastEvent<>::Id m_badgeSubscription = 0;
};

} // namespace PlayerView
