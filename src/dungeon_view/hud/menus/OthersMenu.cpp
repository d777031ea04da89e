/*
 * Connects the others menu's buttons to the screens they open and keeps its badges in step with
 * the user's data. OnSetup, the last step of MenuBase's Awake, subscribes to badge updates on the
 * event bus, and OnDestroy drops that subscription. The notice and mission flags come from the
 * badge row, while the present badge is worked out from the present list each time UpdateBadge
 * runs.
 */
#include "dungeon_view/hud/menus/OthersMenu.h"

#include "dungeon_view/hud/screens/HudPlaceholderScreens.h"
#include "dungeon_view/hud/screens/HudScreenDirectory.h"
#include "dungeon_view/hud/screens/WebViewMenuFormat.h"
#include "engine/GameObject.h"
#include "gamedata/UserData.h"
#include "gamedata/user/UserBadge.h"
#include "gamedata/user/UserPresent.h"
#include "gameplay/Binder.h"
#include "ui/Binder.h"
#include "ui/IEventBus.h"

namespace PlayerView {

namespace {
void SetShown(const engine::Ref<engine::Image>& badge, bool shown) {
    if (badge) badge->gameObject()->SetActive(shown);
}
void Bind(const engine::Ref<engine::Button>& button, engine::Object* owner, std::function<void()> action) {
    // A button the template left unwired is skipped; otherwise the menu is passed along as the
    // listener's owner.
    if (button) button->onClick().AddListener(std::move(action), owner);
}
} // namespace

void OthersMenu::OnSetup() {
    if (auto* bus = AppPlayerView::Binder::EventBus())
        m_badgeSubscription = bus->OnUpdateBadge().Subscribe([this](const GameLogic::UserBadge::Data& row) {
            UpdateBadge(row.IsShowNoticeBadge, row.IsShowMissionBadge);
        });
    Bind(noticeButton, this, [] { HudPlaceholders::NoticeWebViewMenu::OpenNotice(); });
    Bind(presentButton, this, [] { HudScreenDirectory::Open("PresentBoxMenu"); });
    Bind(missionButton, this, [] { HudScreenDirectory::Open("MissionMenu"); });
    Bind(gachaButton, this, [] { HudScreenDirectory::Open("GachaMenu"); });
    Bind(profileButton, this, [] { HudScreenDirectory::Open("ProfileMenu"); });
    Bind(helpButton, this, [] {
        WebViewMenuFormat format;
        format.menuSize = AppPlayerView::MenuSize::L;
        format.title = "ヘルプ";
        format.url = WebUrl::ApiUrl_Help;
        format.marginTop = 0;
        format.marginBottom = 100;
        format.marginSide = 0;
        HudScreenDirectory::Open("TitleHelpMenu", std::move(format));
    });
}

void OthersMenu::OnDestroy() {
    // The subscribed lambda holds this, so it has to be removed before the menu goes away.
    if (auto* bus = AppPlayerView::Binder::EventBus()) bus->OnUpdateBadge().Unsubscribe(m_badgeSubscription);
}

void OthersMenu::UpdateBadgeFromUser() {
    const GameLogic::UserData* user = GameLogic::Binder::UserData();
    const GameLogic::UserBadge* badges = user ? user->UserBadge : nullptr;
    // A missing user, a missing or empty list and a null first row are treated alike: both flags
    // become false. UpdateBadge still checks the presents, so an unreceived one keeps its badge
    // lit.
    if (!badges || badges->GetList().empty() || !badges->GetList().front()) {
        UpdateBadge(false, false);
        return;
    }
    const auto& row = *badges->GetList().front();
    UpdateBadge(row.IsShowNoticeBadge, row.IsShowMissionBadge);
}

void OthersMenu::UpdateBadge(bool isShowNoticeBadge, bool isShowMissionBadge) {
    const bool present = CheckBadge();
    SetShown(noticeBadge, isShowNoticeBadge);
    SetShown(missionBadge, isShowMissionBadge);
    SetShown(presentBadge, present);
    // The switch button's badge sums up the other three: with both flags false, one unreceived
    // present is enough to light it.
    SetShown(menuBadge, isShowNoticeBadge || isShowMissionBadge || present);
}

bool OthersMenu::CheckBadge() const {
    const GameLogic::UserData* user = GameLogic::Binder::UserData();
    const GameLogic::UserPresent* presents = user ? user->UserPresents : nullptr;
    if (!presents) return false;
    // Null rows are passed over, and the search stops at the first unreceived present.
    for (const auto& row : presents->GetList())
        if (row && !row->IsReceived) return true;
    return false;
}

} // namespace PlayerView
