/*
 * Runs the HUD's small boxes: each one forwards a click to the system behind it, and those that
 * show an amount redraw it in Refresh. UIBox supplies the click gate and the animation, and its
 * Awake calls OnAwake, where the ad and chest boxes attach their handlers. UIRecoverPotion stands
 * apart from UIBox and has no click gate.
 */
#include "dungeon_view/hud/widgets/UIBoxes.h"

#include "app/context/Binder.h"
#include "dungeon_view/ViewLookup.h"
#include "dungeon_view/hud/DungeonHud.h"
#include "dungeon_view/hud/screens/HudScreenDirectory.h"
#include "engine/GameObject.h"
#include "gamedata/UserData.h"
#include "gamedata/user/items/ConsumableItemUtility.h"
#include "gamedata/user/items/UserItem.h"
#include "gameplay/Binder.h"
#include "simulation/rewards/VisualBossRewards.h"
#include "ui/IAdsSystem.h"
#include "ui/SoundResource.h"
#include "ui/input/ButtonUtility.h"

namespace PlayerView {

void UIBox::RestartAnimation() {
    // An inactive object is skipped; otherwise the clip starts again from time zero, even if it
    // was still playing.
    if (_Animator && _Animator->gameObject()->activeInHierarchy()) _Animator->Play("Show", 0, 0.0f);
}

// A box without a Hud counts as not clickable, so its handlers return at once.
bool UIBox::CanClicked() const { return Hud && Hud->CanClicked(); }

void UIAdBox::OnAwake() {
    AppPlayerView::ButtonUtility::ApplyPositiveButton(
        _Button.Get(), [this] { OnButtonClicked(); }, this);
}

void UIAdBox::OnButtonClicked() {
    if (!CanClicked()) return;
    AppPlayerView::IAdsSystem* ads = App::Binder::AdsSystem();
    AppPlayerView::IDungeonAdsController* controller = ads ? ads->DungeonAdsController() : nullptr;
    if (controller) controller->OnAdBoxOpen();
    // The box goes away even when no ads controller was there to be told.
    Hide();
}

void UIChestBox::OnAwake() {
    if (_Button) _Button->onClick().AddListener([this] { OnClicked(); }, this);
}

void UIChestBox::OnClicked() {
    if (!CanClicked()) return;
    if (GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun()) run->VisualBossReward().OpenReward();
}

void UIChestBox::Refresh() {
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    // With no run the count is 0, which also switches _SceneObject off.
    const int count = run ? run->VisualBossReward().Count() : 0;
    if (_AmountText) _AmountText->SetText(std::to_string(count));
    if (_SceneObject) _SceneObject->SetActive(count > 0);
}

void UIRecoverPotion::Awake() {
    AppPlayerView::ButtonUtility::ApplyPositiveButton(
        _Button.Get(), [] { HudScreenDirectory::Open("PotionDetailMenu"); }, this);
}

void UIRecoverPotion::Refresh() {
    const GameLogic::UserData* user = GameLogic::Binder::UserData();
    constexpr int kMedicine = static_cast<int>(GameLogic::ConsumableItemUtility::ItemId::RecoveryMedicine);
    const int amount = user && user->UserItems ? user->UserItems->GetAmount(kMedicine) : 0;
    if (_AmountText) _AmountText->SetText("×" + std::to_string(amount));
}

} // namespace PlayerView
