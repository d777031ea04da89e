/*
 * Ties the dungeon run to the HUD: logic events, clicks and server notices come in, and widgets,
 * HP bars, combat texts and flying icons change in response. Event subscriptions follow OnEnable
 * and OnDisable. Initialize builds the state machine that decides which menu is open; until then
 * ChangeState does nothing and CanClicked is false. HP bars and buff timers are borrowed from
 * shared pools and tracked in maps by character or buff, so removing one means both erasing the
 * entry and returning the widget.
 */
#include "dungeon_view/hud/DungeonHud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/config/ConfigUi.h"
#include "app/context/Binder.h"
#include "app/context/ISceneSystem.h"
#include "dungeon_view/Binder.h"
#include "dungeon_view/IEventBus.h"
#include "dungeon_view/PresentationRandom.h"
#include "dungeon_view/ViewLookup.h"
#include "dungeon_view/camera/RoomCamera.h"
#include "dungeon_view/hud/ITransitionState.h"
#include "dungeon_view/hud/flights/ResourceGainVisualizer.h"
#include "dungeon_view/hud/menus/FooterMenu.h"
#include "dungeon_view/hud/menus/HudPanels.h"
#include "dungeon_view/hud/menus/OthersMenu.h"
#include "dungeon_view/hud/menus/Overlay.h"
#include "dungeon_view/hud/pools/HudPools.h"
#include "dungeon_view/hud/ribbons/FloorProgressionRibbon.h"
#include "dungeon_view/hud/ribbons/SuperFrenzyFloorProgressionRibbon.h"
#include "dungeon_view/hud/screens/BackgroundRewardMenuFormat.h"
#include "dungeon_view/hud/screens/HudScreenDirectory.h"
#include "dungeon_view/hud/widgets/AnnouncementBanner.h"
#include "dungeon_view/hud/widgets/BuffHudTimer.h"
#include "dungeon_view/hud/widgets/CombatTextIngame.h"
#include "dungeon_view/hud/widgets/FloaterText.h"
#include "dungeon_view/hud/widgets/HpIndicator.h"
#include "dungeon_view/hud/widgets/PlayerResourceContainer.h"
#include "dungeon_view/hud/widgets/SkillButtonContainer.h"
#include "dungeon_view/hud/widgets/UIBoxes.h"
#include "dungeon_view/hud/widgets/UICharacterLevel.h"
#include "dungeon_view/views/RoomView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "foundation/formatting/BigNumberUtils.h"
#include "gamedata/records/BackgroundRewardData.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/UnitParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/commands/run/CmdStartBossFight.h"
#include "gameplay/events/Events.h"
#include "gameplay/events/IEventBus.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"
#include "gameplay/systems/IRoom.h"
#include "server/Binder.h"
#include "server/IEventBus.h"
#include "server/api/dungeon/DungeonBackHomeApi.h"
#include "simulation/characters/Buff.h"
#include "simulation/rewards/VisualBossRewards.h"
#include "ui/Binder.h"
#include "ui/IDungeonTransitionController.h"
#include "ui/IEventBus.h"
#include "ui/IMenuSystem.h"
#include "ui/ITelopManager.h"
#include "ui/SoundResource.h"
#include "ui/input/ButtonUtility.h"
#include "ui/menus/dialogs/ConfirmMenu.h"

namespace PlayerView {

namespace {
using LogicEvents = GameLogic::Events;
using AppPlayerView::ButtonUtility;
using GameLogic::GameplayState;
using SE = AppPlayerView::SoundResource::SE;

// Height of the HUD in canvas units whatever the screen; RefreshCamera derives the width from the
// camera's proportions.
constexpr float kHudHeight = 2208;
} // namespace

// Stores a source that is asked at each boss challenge click, not a state taken now. With no
// source, or one that returns null, no transition blocks the click.
void DungeonHud::SetTransitionState(std::function<const ITransitionState*()> source) {
    s_transitionState = std::move(source);
}

ResourceGainVisualizer* DungeonHud::GameplayResourceGainVisualizer() const {
    return m_gameplayResourceGainVisualizer.Get();
}
TransitionMenu* DungeonHud::TransitionAnimation() const { return m_transitionAnimation.Get(); }
IFloorProgressionRibbon* DungeonHud::FloorProgressionRibbon() { return FloorProgressionRibbonWidget.Get(); }
ISuperFrenzyFloorProgressionRibbon* DungeonHud::SuperFrenzyFloorProgressionRibbon() {
    return SuperFrenzyFloorProgressionRibbonWidget.Get();
}
void DungeonHud::animateToNormalizedValue(float targetV, float duration, std::optional<Easing::Function> easing) {
    if (AnimatedProgressBar* bar = SuperFrenzyBarWidget.Get()) bar->animateToNormalizedValue(targetV, duration, easing);
}

// Null for a character without an entry and also for an entry whose widget reference is empty.
// CreateHpIndicator therefore makes a new bar in both cases.
HpIndicator* DungeonHud::HpIndicatorOf(const GameLogic::ICharacterInstance* character) const {
    auto it = m_characterHpIndicators.find(character);
    return it == m_characterHpIndicators.end() ? nullptr : it->second.Get();
}
BuffHudTimer* DungeonHud::BuffTimerOf(const GameLogic::Buff* buff) const {
    auto it = m_buffHudTimers.find(buff);
    return it == m_buffHudTimers.end() ? nullptr : it->second.Get();
}

// ---- creation, enable, frames ----

void DungeonHud::Awake() {
    m_rectTm = gameObject()->GetComponent<engine::RectTransform>();
    m_canvas = gameObject()->GetComponent<engine::Canvas>();
    m_graphicRaycaster = gameObject()->GetComponent<engine::GraphicRaycaster>();
    if (FloaterText)
        if (auto* group = FloaterText->gameObject()->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
    SetupSafeArea();
    ButtonUtility::ApplyPositiveButton(
        RetireButton.Get(), [this] { OnClickBackHome(); }, this);
    ButtonUtility::ApplyAttributeButton(
        BossChallengeButton.Get(), [this] { OnChallengeButtonClicked(); }, this, SE::No_5_Encounter);
}

void DungeonHud::OnEnable() { Subscribe(true); }
void DungeonHud::OnDisable() { Subscribe(false); }
// Unsubscribing a second time after OnDisable has no effect, since Subscribe returns when its
// state is unchanged. The state machine was built with a pointer to this HUD and is dropped with
// it.
void DungeonHud::OnDestroy() {
    Subscribe(false);
    m_fsm.reset();
}

void DungeonHud::Start() {
    // Each list holds exactly one entry, which is null when the widget is absent, so the lists are
    // not empty once Start has run.
    m_resourceGainCoinSprites = {CoinFlyIcon ? CoinFlyIcon->sprite() : nullptr};
    m_resourceGainChestSprites = {ChestBox ? ChestBox->FlySprite() : nullptr};
    m_resourceGainAdSprites = {AdBox ? AdBox->FlySprite() : nullptr};
    engine::GameObject* loaded = engine::Templates::Instantiate("Templates/Hud/TransitionCanvas");
    if (!loaded) {
        engine::Log::Error("Cannot instantiate resource at path: 'Templates/Hud/TransitionCanvas'.");
        // Without the overlay, AnimateTransition returns early and its callback is neither stored
        // nor called.
        return;
    }
    engine::Transform* childTm = loaded->transform()->Find("Transition");
    if (engine::GameObject* child = childTm ? childTm->gameObject() : nullptr) {
        // The overlay is moved under the HUD before the loaded canvas is destroyed below; as a
        // child of that canvas it would be destroyed too. Position and scale are then set to
        // neutral values for the new parent.
        child->transform()->SetParent(transform(), false);
        child->transform()->SetLocalPosition({0, 0, 0});
        child->transform()->SetLocalScale({1, 1, 1});
        m_transitionAnimation = child->GetComponent<TransitionMenu>();
    }
    engine::GameObject::Destroy(loaded);
}

// Without a run or an active room the whole frame is skipped, the state machine included, so a
// state change that needs updates waits until a room is there.
void DungeonHud::Update() {
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    if (!run || !run->ActiveRoom()) return;
    if (_skillButtonContainer) _skillButtonContainer->RefreshSkillButtons();
    if (m_fsm) m_fsm->update(engine::Time::deltaTime());
    // The ticker is polled as well as announced by event, so a text that is already moving opens
    // the bar without a new notice. The _showTelop test keeps this from restarting the move in
    // each frame.
    if (const AppPlayerView::ITelopManager* telop = AppPlayerView::Binder::TelopManager();
        telop && telop->isMoveText() && !_showTelop)
        OpenTelop();
}

// ---- set-up and screen ----

void DungeonHud::Initialize(engine::Camera* camera) {
    InitializeForCamera(camera);
    if (GameplayResourcesCanvas) {
        engine::GameObject* canvasObject = GameplayResourcesCanvas->gameObject();
        auto* visualizer = canvasObject->GetComponent<ResourceGainVisualizer>();
        // Added just when the canvas object has none, so a second Initialize finds the same
        // visualizer and gives it the new camera.
        if (!visualizer) visualizer = canvasObject->AddComponent<ResourceGainVisualizer>();
        visualizer->Initialize(camera);
        m_gameplayResourceGainVisualizer = visualizer;
    }
    if (BossChallengeButton) BossChallengeButton->gameObject()->SetActive(false);
    if (_footerMenu)
        ButtonUtility::ApplyAttributeButton(
            _footerMenu->SwitchButton.Get(),
            [this] {
                // From MAIN the button opens the tools; from any other state it leads back to
                // MAIN. The state machine is looked up at the click, so this handler may be
                // registered before the machine exists.
                ChangeState(m_fsm && m_fsm->Current() == DungeonHudState::MAIN ? DungeonHudState::TOOLS
                                                                               : DungeonHudState::MAIN);
            },
            this, SE::No_16_OpenMenu);
    if (_othersMenu) {
        ButtonUtility::ApplyAttributeButton(
            _othersMenu->SwitchButton.Get(),
            [this] {
                ChangeState(m_fsm && m_fsm->Current() == DungeonHudState::MAIN ? DungeonHudState::OTHERS
                                                                               : DungeonHudState::MAIN);
            },
            this, SE::No_16_OpenMenu);
        _othersMenu->UpdateBadgeFromUser();
    }
    // A repeated Initialize replaces the machine, and with it the current state. The handlers
    // above need no new registration for that, as they go through m_fsm.
    m_fsm = std::make_unique<DungeonHudFsm>(this);
    if (_overlay) _overlay->OnClicked = [this] { ChangeState(DungeonHudState::MAIN); };
    if (AnnouncementBanner) AnnouncementBanner->gameObject()->SetActive(true);
    ShowSuperFrenzyUI(false);
}

void DungeonHud::InitializeForCamera(engine::Camera* camera) {
    m_canvasCamera = camera;
    if (m_canvas) m_canvas->SetWorldCamera(camera);
    RefreshCamera(camera);
}

// Scales pixels to canvas units at a fixed height and fits the camera to the result. For 1080 by
// 1920 pixels the scale is 2208 / 1920 = 1.15, the canvas becomes 1242 by 2208 and the
// orthographic size 1104.
void DungeonHud::RefreshCamera(engine::Camera* camera) {
    // A camera without pixels (a minimised window) keeps the last layout.
    if (!camera || camera->pixelHeight() <= 0) return;
    const float scale = kHudHeight / static_cast<float>(camera->pixelHeight());
    const engine::Vector2 size{scale * static_cast<float>(camera->pixelWidth()), scale * camera->pixelHeight()};
    if (m_rectTm) m_rectTm->SetSizeDelta(size);
    // The shift by half the size centres the camera on the canvas, given that the HUD's position
    // is its lower left corner. A changed pivot would need another offset.
    camera->transform()->SetPosition(transform()->position() + engine::Vector3{size.x / 2, size.y / 2, -10});
    camera->SetOrthographicSize(size.y / 2);
    // The root of the HP bars gets the same size as the canvas, so positions within both agree.
    if (HpIndicatorRoot) HpIndicatorRoot->SetSizeDelta(size);
}

// Turns the safe area from pixels into anchor fractions. On a screen 2000 pixels high, an area
// from y = 100 with a height of 1800 gives vertical anchors of 0.05 and 0.95. A screen without
// size is skipped, as it would divide by zero.
void DungeonHud::SetupSafeArea() {
    if (!_safeArea) return;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    if (w <= 0 || h <= 0) return;
    const engine::Rect area = engine::Screen::safeArea();
    _safeArea->SetAnchorMin({area.x / w, area.y / h});
    _safeArea->SetAnchorMax({(area.x + area.width) / w, (area.y + area.height) / h});
}

void DungeonHud::ChangeState(DungeonHudState state) {
    if (m_fsm) m_fsm->changeState(state);
}

// Guards the home and shop buttons, so an open menu or a hidden HUD blocks them. The boss
// challenge button does not use it and has its own tests.
bool DungeonHud::CanClicked() const { return m_fsm && m_fsm->Current() == DungeonHudState::MAIN; }

void DungeonHud::ShowSuperFrenzyUI(bool iIsShow) {
    for (auto& object : SuperFrenzyHideUIObjects)
        if (object) object->SetActive(!iIsShow);
    if (SuperFrenzyTopPanel) SuperFrenzyTopPanel->SetActive(iIsShow);
}

// The callback is stored before the animation starts, so it is in place even if the animation ends
// at once. Each call replaces the earlier callback, also with an empty one. Without a DeadMenu the
// callback is dropped.
void DungeonHud::AnimateDead(bool show, std::function<void(MenuState)> callback) {
    if (!DeadMenu) return;
    DeadMenu->OnStateExitAction = std::move(callback);
    if (show)
        DeadMenu->ShowAnimation();
    else
        DeadMenu->HideAnimation();
}

void DungeonHud::AnimateTransition(bool show, std::function<void(MenuState)> callback) {
    TransitionMenu* overlay = m_transitionAnimation.Get();
    if (!overlay) return;
    overlay->OnStateExitAction = std::move(callback);
    if (show)
        overlay->ShowAnimation();
    else
        overlay->HideAnimation();
}

// The colour counts just for the fade to black; a fade to transparent keeps the colour the image
// has. Without FadeAlpha the caller gets an empty handle.
engine::RoutineHandle DungeonHud::AnimateOverlay(bool fadeToBlack, float duration, std::optional<engine::Color> color) {
    if (!FadeAlpha) return {};
    if (fadeToBlack) {
        if (color && FadeImage) FadeImage->SetColor(*color);
        return FadeAlpha->AnimateToBlack(duration, 0);
    }
    return FadeAlpha->AnimateToTransparent(duration, 0);
}

// Hides the bars but keeps them in the map and out of the pool, so a later revival, teleport or
// change of target can show them again.
void DungeonHud::HideHpBars() {
    for (auto& [character, bar] : m_characterHpIndicators)
        if (bar) bar->gameObject()->SetActive(false);
}

// ---- buttons ----

void DungeonHud::OnClickBackHome() {
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    // Refused outside MAIN, without a run, and once the main boss has been summoned. A run that
    // has no active room passes.
    if (!CanClicked() || !run || (run->ActiveRoom() && run->ActiveRoom()->MainBossSummoned())) return;
    std::string message = "ホームへ帰還しますか？";
    // Unopened boss rewards are lost on the way home, so the question gets a second line in red
    // that says so.
    if (run->VisualBossReward().Count() > 0) message += "\n<color=#ff0000>※開封されてない宝箱は破棄されます</color>";
    auto onYes = [] {
        // The run is looked up again on confirmation, because it may have ended or changed while
        // the dialog was open. Floor 1 is sent if there is none.
        GameLogic::ActiveDungeon* current = ViewLookup::CurrentRun();
        Api::DungeonBackHomeApi api(current ? current->Floor() : 1, false, false);
        // The transition, the deletion of the interrupt data and the scene change all wait for the
        // server's success. After a failed request this code leaves the run and its interrupt data
        // as they were.
        api.SetSucceededAction([](const std::shared_ptr<Api::Response>&) {
            if (auto* transition = AppPlayerView::Binder::DungeonTransitionController())
                transition->StartTransition(false);
            if (auto* store = GameLogic::Binder::DungeonInterruptSystem()) store->DeleteDungeonInterruptData();
            if (auto* scenes = App::Binder::SceneSystem()) scenes->LoadScene(App::Scene::Home, {});
        });
        api.Request();
    };
    auto format = AppPlayerView::ConfirmMenu::MakeMenuFormat(AppPlayerView::MenuSize::Minimum, "帰還確認", message,
                                                             onYes, nullptr, "はい", "いいえ",
                                                             AppPlayerView::TextAnchor::UpperLeft, true);
    if (auto* menus = AppPlayerView::Binder::MenuSystem())
        menus->TransitionToMenu<AppPlayerView::ConfirmMenu>(std::move(format));
}

void DungeonHud::OnChallengeButtonClicked() {
    // An inactive button also rejects calls, which covers a second click after the first one has
    // hidden it.
    if (!BossChallengeButton || !BossChallengeButton->gameObject()->activeSelf()) return;
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    if (!run || !run->ActiveRoom() || run->ActiveRoom()->MainBossSummoned()) return;
    const GameplayState state = run->CurrentGameplayState();
    // A boss fight can be requested just while the run is waiting or in action; during revival or
    // room completion, for example, the click is ignored and the button stays visible.
    if (state != GameplayState::WAITING && state != GameplayState::ACTION) return;
    if (const ITransitionState* transitions = s_transitionState ? s_transitionState() : nullptr;
        transitions && transitions->InCriticalTransition())
        return;
    // Hidden before the command is sent, since the boss need not be summoned yet when the next
    // click comes and MainBossSummoned would not stop it.
    BossChallengeButton->gameObject()->SetActive(false);
    if (auto* processor = GameLogic::Binder::CommandProcessor())
        processor->execute(std::make_shared<GameLogic::CmdStartBossFight>(), 0);
}

void DungeonHud::OnClickShopButton() {
    if (CanClicked()) HudScreenDirectory::Open("ShopMenu");
}

// ---- flights ----

engine::Camera* DungeonHud::RoomCameraOf() const {
    RoomView* roomView = RoomView::Current();
    RoomCamera* camera = roomView ? roomView->RoomCamera() : nullptr;
    return camera ? camera->Camera() : nullptr;
}

// Dungeon positions are projected with the room camera, while HudScreenPointOf uses the canvas
// camera for widgets. Both give screen points, so a flight can join the two. Without a room
// camera, x and y are passed on unprojected.
engine::Vector2 DungeonHud::ToScreen(engine::Vector3 world) const {
    engine::Camera* camera = RoomCameraOf();
    if (!camera) return {world.x, world.y};
    const engine::Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
}

// A missing widget gives a default point, so callers need no null test of their own before they
// start a flight.
engine::Vector2 DungeonHud::HudScreenPointOf(const engine::Component* widget) const {
    if (!widget) return {};
    return engine::RectTransformUtility::WorldToScreenPoint(m_canvasCamera.Get(), widget->transform()->position());
}

void DungeonHud::FlyToHudCoinGain(double amount, engine::Vector3 sourceWorldPos) {
    FlyToHudCoinGain(amount, ToScreen(sourceWorldPos));
}

void DungeonHud::FlyToHudCoinGain(double amount, engine::Vector2 sourceScreenPos) {
    // The negated comparison also rejects NaN, which "amount <= 0" would let through.
    if (!(amount > 0)) return;
    const engine::Vector2 target = HudScreenPointOf(CoinIcon.Get());
    FlyToHud(
        GameLogic::ResourceType::Coin, amount, m_resourceGainCoinSprites, sourceScreenPos, target, 0.6f,
        [this](int, int, double credited) {
            // The counter is queued with the value reported by the end action, not with the
            // requested amount, so it moves when the flight reports and not at the start. A value
            // that is not finite reaches neither the pulse nor the counter.
            if (!std::isfinite(credited)) return;
            if (CoinPulseGroup) CoinPulseGroup->Play();
            if (PlayerResourceContainer && PlayerResourceContainer->CoinAmount())
                PlayerResourceContainer->CoinAmount()->Queue(credited);
        },
        0.9f);
}

void DungeonHud::FlyToHudChest(engine::Vector3 sourceWorldPos, float referenceDuration) {
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    // Chests fly in drop mode alone. In other modes the call ends here, before the sound.
    if (!run || !run->IsDropMode()) return;
    const engine::Vector2 target = HudScreenPointOf(ChestBox ? ChestBox->Button() : nullptr);
    FlyToHud(m_resourceGainChestSprites, ToScreen(sourceWorldPos), target, referenceDuration,
             [this](int, int, double credited) {
                 if (!std::isfinite(credited)) return;
                 // The box is refreshed by the end action, so its content does not change ahead of
                 // the flying icon.
                 if (ChestBox) ChestBox->Refresh();
                 if (UIBoxGroup) UIBoxGroup->RestartAnimation();
             });
    // The sound belongs to the drop and is played on departure, not on landing.
    ButtonUtility::PlaySe(SE::No_22_TreasureDrop);
}

void DungeonHud::FlyToHudAd(engine::Vector3, float referenceDuration) {
    // The flight starts at the screen's centre; the world position is not used.
    const engine::Vector2 source{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
    const engine::Vector2 target = HudScreenPointOf(AdBox ? AdBox->Button() : nullptr);
    // OnGameStateInitialized hides the AdBox, and this end action shows it. The target point is
    // thus taken from its button while the box may still be hidden.
    FlyToHud(m_resourceGainAdSprites, source, target, referenceDuration, [this](int, int, double credited) {
        if (!std::isfinite(credited)) return;
        if (AdBox) AdBox->Show();
        if (UIBoxGroup) UIBoxGroup->RestartAnimation();
    });
}

void DungeonHud::FlyToHud(GameLogic::ResourceType type, double amount, const Sprites& sprites, engine::Vector2 source,
                          engine::Vector2 target, float referenceDuration, EndAction endCallback, float scaleRate) {
    // This overload handles coins alone. For another type, or without a visualizer, it returns
    // before the flight, and neither the end action nor the FlyToHudStarted event runs.
    if (type != GameLogic::ResourceType::Coin) return;
    ResourceGainVisualizer* visualizer = m_gameplayResourceGainVisualizer.Get();
    if (!visualizer) return;
    constexpr int kMax = App::ConfigUi::MAX_RESOURCE_FLY_TO_HUD_COUNT;
    constexpr int kVariation = App::ConfigUi::RESOURCE_FLY_TO_HUD_COUNT_RANDOM_VARIATION;
    auto& random = PresentationRandom::Get();
    // Varies the number of icons, which is half of kMax + r and at least 1. A sum of 9 gives 4.5
    // and so 4; a sum of 11 gives 5.5 and so 6.
    const int r = random.Range(-kVariation, kVariation);
    // Halves go to the even neighbour.
    const int count = std::max(static_cast<int>(std::nearbyint((kMax + r) * 0.5)), 1);
    float minDuration = referenceDuration, maxDuration = referenceDuration, offset;
    // Several icons get a range of durations so that they need not land together: a reference of
    // 0.6 gives 0.48 to 0.84. A single icon keeps the reference itself.
    if (count >= 2) {
        minDuration = referenceDuration * 0.8f;
        maxDuration = referenceDuration * 1.4f;
        // The spread grows with the number of icons: 5 icons get 20 plus a random part from 100 to
        // 600, while the single icon below gets 2 plus 30 to 50.
        offset = static_cast<float>(count) * 4 + random.Range(100.0f, 600.0f);
    } else {
        offset = static_cast<float>(count) * 2 + random.Range(30.0f, 50.0f);
    }
    // Aims at the place just before the last child: with 5 children the index is 3. With none or
    // one the result would be -2 or -1, and the call below raises it to at least -1, the value
    // also used without a root.
    const int sibling = visualizer->RootTm() ? visualizer->transform()->childCount() - 2 : -1;
    visualizer->Animate(sprites, source, target, amount, count, minDuration, maxDuration, offset,
                        std::move(endCallback), scaleRate, std::max(sibling, -1));
    if (auto* bus = Binder::EventBus()) bus->FlyToHudStarted(source);
}

// For things that are not counted: exactly one icon with a fixed duration and no offset, so unlike
// the coin overload it draws no random numbers here. Without a visualizer the end action does not
// run.
void DungeonHud::FlyToHud(const Sprites& sprites, engine::Vector2 source, engine::Vector2 target,
                          float referenceDuration, EndAction endCallback) {
    ResourceGainVisualizer* visualizer = m_gameplayResourceGainVisualizer.Get();
    if (!visualizer) return;
    const int sibling = visualizer->transform()->childCount() - 2;
    visualizer->Animate(sprites, source, target, 1, 1, referenceDuration, referenceDuration, 0, std::move(endCallback),
                        1, std::max(sibling, -1));
    if (auto* bus = Binder::EventBus()) bus->FlyToHudStarted(source);
}

// ---- news ticker ----

engine::Routine DungeonHud::TweenTop(float from, float to) {
    // Moves the panel in a straight line for half a second. The first pass has t = 0 and places it
    // at the start at once; the pass with t = 1 is still applied before the loop ends, so a long
    // frame cannot leave it short of the target.
    constexpr float kDuration = 0.5f;
    float elapsed = 0;
    while (true) {
        const float t = std::min(elapsed / kDuration, 1.0f);
        if (_upper) _upper->SetAnchoredPosition({0, from + (to - from) * t});
        if (t >= 1) break;
        co_await engine::NextFrame{};
        // Unscaled time keeps the bar moving while game time is slowed or stopped.
        elapsed += engine::Time::unscaledDeltaTime();
    }
    // The finished routine clears its own handle, so the next open or close has nothing old to
    // stop.
    m_telopRoutine = {};
}

void DungeonHud::OpenTelop() {
    if (_showTelop) return;
    _showTelop = true;
    // A closing move may still be running, and two routines would write the same position in turn.
    // The new move begins at _normalTopY, not at the point the old one had reached.
    StopRoutine(m_telopRoutine);
    m_telopRoutine = {};
    m_telopRoutine = StartRoutine(TweenTop(_normalTopY, _telopTopY));
}

void DungeonHud::CloseTelop() {
    // Cleared when the move starts, not when it ends, so OpenTelop can interrupt a bar that is
    // still closing.
    _showTelop = false;
    StopRoutine(m_telopRoutine);
    m_telopRoutine = {};
    m_telopRoutine = StartRoutine(TweenTop(_telopTopY, _normalTopY));
}

// ---- HP bars and combat texts ----

void DungeonHud::CreateHpIndicator(GameLogic::ICharacterInstance* character) {
    // A character that already has a bar keeps it. Both the spawn event and OnGameplayStarted may
    // therefore ask for the same character without taking a second bar from the pool.
    if (!character || !HudPools::HpIndicatorPool || HpIndicatorOf(character)) return;
    std::shared_ptr<HpIndicator> bar = HudPools::HpIndicatorPool->getObject();
    if (!bar) return;
    if (HpIndicatorRoot) bar->transform()->SetParent(HpIndicatorRoot->transform(), false);
    bar->transform()->SetAsFirstSibling();
    bar->transform()->SetLocalPosition({0, 0, 0});
    bar->initialize(m_canvasCamera.Get(), character);
    m_characterHpIndicators[character] = bar.get();
    // Bosses and player characters show their bar from the start. Other bars are created hidden
    // and appear when the hero targets the character, or on its revival or teleport.
    bar->gameObject()->SetActive(character->IsBoss() || character->IsPlayerCharacter());
}

void DungeonHud::RemoveHpIndicator(GameLogic::ICharacterInstance* character) {
    auto it = m_characterHpIndicators.find(character);
    if (it == m_characterHpIndicators.end()) return;
    // The widget is read out before the erase, which makes the iterator invalid. The entry goes
    // even if its widget no longer exists, and then there is nothing to return to the pool.
    HpIndicator* bar = it->second.Get();
    m_characterHpIndicators.erase(it);
    if (bar && HudPools::HpIndicatorPool) HudPools::HpIndicatorPool->returnObject(bar);
}

void DungeonHud::SpawnCombatText(engine::Vector3 position, const std::string& text, engine::Color color, int fontSize,
                                 engine::Vector3 move) {
    if (!HudPools::CombatTextPoolIngame) return;
    std::shared_ptr<CombatTextIngame> combatText = HudPools::CombatTextPoolIngame->getObject();
    if (!combatText) return;
    combatText->gameObject()->SetActive(true);
    combatText->transform()->SetPosition(position);
    combatText->initialize(RoomCameraOf());
    combatText->setText(text, color);
    combatText->setFontSize(fontSize);
    m_activeIngameCombatTexts.emplace_back(combatText.get());
    // The text is listed and its end callback set before show, so a text that ends straight away
    // is still taken off the list and returned to the pool.
    combatText->EndCallback = [this](CombatTextIngame* ended) { CleanUpCombatText(ended); };
    combatText->show(0.05f, 0.2f, move);
}

// Reached from a text's end callback and from OnGameplayEnded. The entry is removed before the
// text goes back to the pool, so the list does not hold a text that may already be in use again.
void DungeonHud::CleanUpCombatText(CombatTextIngame* text) {
    std::erase_if(m_activeIngameCombatTexts,
                  [text](const engine::Ref<CombatTextIngame>& t) { return t.Get() == text; });
    if (text && HudPools::CombatTextPoolIngame) HudPools::CombatTextPoolIngame->returnObject(text);
}

void DungeonHud::ShowDamageCombatText(GameLogic::ICharacterInstance* target, engine::Vector3 worldPos, double amount) {
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    // Damage numbers are left out while super frenzy is active; healing numbers have no such test.
    if (run && run->SuperFrenzy().Active) return;
    const bool hero = target && target->IsPlayerCharacter();
    SpawnCombatText(worldPos + App::ConfigUi::COMBAT_TEXT_WORLD_OFFSET,
                    BigNumberUtils::Format(amount, BigNumberUtils::RoundingType::NearestDigit, "###.00"),
                    hero ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1}, 32, {0, 4, 0});
}

void DungeonHud::ShowHealingCombatText(GameLogic::ICharacterInstance* character, double amount) {
    engine::Transform* body = ViewLookup::BodyTm(character);
    const engine::Vector3 at = body ? body->position() : engine::Vector3{};
    // Healing texts move along x where damage texts move along y, so the two drift apart when they
    // start at the same place.
    SpawnCombatText(at + App::ConfigUi::COMBAT_TEXT_WORLD_OFFSET,
                    "+" + BigNumberUtils::Format(amount, BigNumberUtils::RoundingType::NearestDigit, "###.00"),
                    {0, 1, 0, 1}, 42, {4, 0, 0});
}

// ---- logic events ----

void DungeonHud::OnPlayerCharacterSpawned(GameLogic::ICharacterInstance* character) {
    if (PlayerResourceContainer) PlayerResourceContainer->Initialize();
    if (CharacterLevel) CharacterLevel->Initialize();
    // The hero's stat provider is a unit parameter; its unit group picks the dead picture.
    if (DeadMenu && character && character->Character())
        if (const auto* unit = dynamic_cast<const GameLogic::UnitParameter*>(character->Character()->Parameter.get()))
            DeadMenu->Initialize(unit->GetGroupId());
}

void DungeonHud::OnGameStateInitialized() {
    if (FloaterText) FloaterText->ChangeState(FloaterText::FSMStates::PREWARM);
    if (ChestBox) ChestBox->Refresh();
    if (AdBox) AdBox->Hide();
    if (RecoverPotion) RecoverPotion->Refresh();
}

void DungeonHud::OnGameplayStarted(GameLogic::IActiveDungeon* activeDungeon) {
    gameObject()->SetActive(true);
    if (engine::Camera* camera = m_canvasCamera.Get()) {
        camera->SetEnabled(true);
        // The camera's pixel size may have changed since the last layout, so the canvas is fitted
        // again as play begins.
        RefreshCamera(camera);
    }
    GameLogic::ActiveDungeon* run = ViewLookup::AsRun(activeDungeon);
    if (_skillButtonContainer && run) _skillButtonContainer->Setup(run->PrimaryPlayerCharacter());
    if (FloorProgressionRibbonWidget && activeDungeon) FloorProgressionRibbonWidget->Initialize(activeDungeon->Floor());
    // Lifts the lock that OnCharacterSpawned puts on this button when a boss appears.
    if (RetireButton) RetireButton->SetInteractable(true);
    // OnGameplayEnded gives back the bars of persistent characters, who outlast a run. Those that
    // have not received a new one through a spawn event get it here.
    if (GameLogic::GameState* state = GameLogic::Binder::GameState())
        for (const auto& character : state->PersistentCharacters)
            if (character && !HpIndicatorOf(character.get())) CreateHpIndicator(character.get());
    if (auto* visualizer = m_gameplayResourceGainVisualizer.Get()) visualizer->EmptyAllActiveAnimationResourceChunks();
}

void DungeonHud::OnGameplayEnded(GameLogic::IActiveDungeon*) {
    // Runs from the end because CleanUpCombatText erases from this same vector; counting down
    // keeps the remaining indexes valid. Entries whose text is gone are skipped and fall to the
    // clear below.
    for (size_t i = m_activeIngameCombatTexts.size(); i-- > 0;)
        if (CombatTextIngame* text = m_activeIngameCombatTexts[i].Get()) CleanUpCombatText(text);
    m_activeIngameCombatTexts.clear();
    // Covers persistent characters alone. The bars of others are returned when they are killed or
    // about to be destroyed.
    if (GameLogic::GameState* state = GameLogic::Binder::GameState())
        for (const auto& character : state->PersistentCharacters) RemoveHpIndicator(character.get());
}

void DungeonHud::OnCharacterKilled(GameLogic::ICharacterInstance* target, GameLogic::ICharacterInstance*) {
    if (!target) return;
    // A persistent character may be revived, so its bar is hidden but kept for OnCharacterRevived.
    // Any other character gives its bar back to the pool at once.
    if (target->IsPersistent()) {
        if (HpIndicator* bar = HpIndicatorOf(target)) bar->gameObject()->SetActive(false);
    } else {
        RemoveHpIndicator(target);
    }
}

void DungeonHud::OnMultikillBonusGranted(GameLogic::IPlayer*, int killCount, double coinAmount) {
    if (FloaterText) FloaterText->ShowOrRefreshMultikill(killCount, coinAmount);
}

void DungeonHud::OnEquipmentGained(GameLogic::IUserEquipment*) {}

void DungeonHud::OnResourcesGained(GameLogic::UserWallet*, GameLogic::ResourceType type, double amount, int,
                                   std::optional<engine::Vector3> worldPt, bool) {
    // Other resources have no flight and are redrawn from the current values at once.
    if (type != GameLogic::ResourceType::Coin) {
        if (PlayerResourceContainer) PlayerResourceContainer->Refresh();
        return;
    }
    // Coins with a world position fly, and the counter is queued by the end action; coins without
    // one are queued directly. Doing both would count the same gain twice.
    if (worldPt) {
        FlyToHudCoinGain(amount, *worldPt);
    } else if (PlayerResourceContainer && PlayerResourceContainer->CoinAmount()) {
        PlayerResourceContainer->CoinAmount()->Queue(amount);
    }
}

void DungeonHud::OnCharacterDealtDamage(GameLogic::ICharacterInstance*, GameLogic::ICharacterInstance* target,
                                        engine::Vector3 worldPos, double amount) {
    // A hidden bar is not refreshed. That is enough because the handlers that show a bar again,
    // such as OnCharacterTargetUpdated, refresh it at that moment.
    if (HpIndicator* bar = HpIndicatorOf(target); bar && bar->gameObject()->activeSelf()) bar->refresh(false);
    ShowDamageCombatText(target, worldPos, amount);
}

void DungeonHud::OnCharacterHpGained(GameLogic::ICharacterInstance* character, double amount, bool silent) {
    if (HpIndicator* bar = HpIndicatorOf(character); bar && bar->gameObject()->activeSelf()) bar->refresh(false);
    // A silent gain leaves out the text, but the bar above still follows the new HP.
    if (!silent) ShowHealingCombatText(character, amount);
}

void DungeonHud::OnCharacterRevived(GameLogic::ICharacterInstance* character) {
    if (HpIndicator* bar = HpIndicatorOf(character)) {
        bar->gameObject()->SetActive(true);
        bar->refresh(true);
    }
    // Brings back the HUD that the REVIVAL state has hidden. A revived enemy leaves the HUD state
    // alone.
    if (character && character->IsPlayerCharacter()) ChangeState(DungeonHudState::MAIN);
}

void DungeonHud::OnCharacterTeleported(GameLogic::ICharacterInstance* character) {
    if (HpIndicator* bar = HpIndicatorOf(character)) {
        bar->gameObject()->SetActive(true);
        bar->refresh(true);
    }
}

void DungeonHud::OnCharacterSpawned(GameLogic::ICharacterInstance* character) {
    CreateHpIndicator(character);
    if (character && character->IsBoss() && RetireButton) RetireButton->SetInteractable(false);
}

// May follow OnCharacterKilled for the same character; RemoveHpIndicator ignores one that has no
// entry any more.
void DungeonHud::OnCharacterPreDestroyed(GameLogic::ICharacterInstance* character) { RemoveHpIndicator(character); }

void DungeonHud::OnCharacterTargetUpdated(GameLogic::ICharacterInstance* character,
                                          GameLogic::ICharacterInstance* oldTarget) {
    GameLogic::GameState* state = GameLogic::Binder::GameState();
    // Just the target of the player's active character decides which bars are shown; targets
    // chosen by enemies or other characters are ignored.
    if (!character || !state || !state->Player || state->Player->ActiveCharacter() != character) return;
    GameLogic::ICharacterInstance* target = character->TargetCharacter();
    // The former target's bar is hidden, except that a boss keeps its bar when the hero turns
    // away. An unchanged target is left alone so that its bar does not go off and on.
    if (oldTarget && oldTarget != target && !oldTarget->IsBoss())
        if (HpIndicator* bar = HpIndicatorOf(oldTarget)) bar->gameObject()->SetActive(false);
    if (target)
        if (HpIndicator* bar = HpIndicatorOf(target)) {
            bar->gameObject()->SetActive(true);
            bar->refresh(true);
        }
}

void DungeonHud::OnCharacterExpGained(GameLogic::ICharacterInstance* character, double, bool) {
    if (character && character->IsPlayerCharacter() && CharacterLevel) CharacterLevel->Refresh(false);
}

void DungeonHud::OnCharacterLeveledUp(GameLogic::ICharacterInstance* character) {
    if (!character || !character->IsPlayerCharacter()) return;
    if (HpIndicator* bar = HpIndicatorOf(character)) bar->refresh(false);
    if (CharacterLevel) CharacterLevel->Refresh(true);
}

void DungeonHud::OnBuffStarted(GameLogic::ICharacterInstance* character, GameLogic::Buff* buff) {
    // Timers are for the primary hero's buffs that have a HUD picture. OnBuffPreEnd applies the
    // same test, and the two must stay alike, or a timer could be started and then not returned.
    if (!character || !character->IsPrimaryPlayerCharacter() || !buff || buff->HudSprite().empty()) return;
    // A second start event for a running buff keeps the timer it has.
    if (!HudPools::BuffHudTimerPool || BuffTimerOf(buff)) return;
    std::shared_ptr<BuffHudTimer> timer = HudPools::BuffHudTimerPool->getObject();
    if (!timer) return;
    if (BuffTimerGrid) timer->transform()->SetParent(BuffTimerGrid->transform(), false);
    timer->gameObject()->SetActive(true);
    // The timer may have been used before and has just changed its parent, so scale and position
    // are set again.
    timer->transform()->SetLocalScale({1, 1, 1});
    timer->transform()->SetLocalPosition({0, 0, 0});
    timer->initialize(buff);
    m_buffHudTimers[buff] = timer.get();
}

void DungeonHud::OnBuffPreEnd(GameLogic::ICharacterInstance* character, GameLogic::Buff* buff) {
    if (!character || !character->IsPrimaryPlayerCharacter() || !buff || buff->HudSprite().empty()) return;
    // The map is keyed by the buff's address, so the entry must go while the buff still exists. A
    // later buff at the same address would otherwise seem to have a timer already.
    auto it = m_buffHudTimers.find(buff);
    if (it == m_buffHudTimers.end()) return;
    BuffHudTimer* timer = it->second.Get();
    m_buffHudTimers.erase(it);
    if (timer && HudPools::BuffHudTimerPool) HudPools::BuffHudTimerPool->returnObject(timer);
}

// Nothing is left to do at this point: OnBuffPreEnd has already returned the timer.
void DungeonHud::OnBuffEnded(GameLogic::ICharacterInstance*, GameLogic::Buff*) {}

void DungeonHud::OnDropEquipmentStocked(GameLogic::VisualBossRewardData*, bool refreshImmediate) {
    // Without an immediate refresh the box keeps its look until something else updates it, such as
    // the landing in FlyToHudChest.
    if (refreshImmediate && ChestBox) ChestBox->Refresh();
}

void DungeonHud::OnDropEquipmentOpened(GameLogic::VisualBossRewardData*) {
    if (ChestBox) ChestBox->Refresh();
}

void DungeonHud::OnItemsGained(GameLogic::ICharacterInstance*, int itemId, int) {
    if (itemId == 1 && RecoverPotion) RecoverPotion->Refresh();
}

void DungeonHud::OnBackgroundRewardCalculated(GameLogic::BackgroundRewardData* data) {
    if (!data) return;
    // Coins are rounded down, so the menu does not show more than was gained, while kills go to
    // the nearest digit.
    BackgroundRewardMenuFormat format{
        data->GetElapsedTime(),
        BigNumberUtils::Format(data->KillEnemyCount, BigNumberUtils::RoundingType::NearestDigit, "###.00"),
        BigNumberUtils::Format(data->DropCoinAmount, BigNumberUtils::RoundingType::Floor, "###.00"),
        std::to_string(data->DropEquipmentAmount)};
    HudScreenDirectory::Open("BackgroundRewardMenu", std::move(format));
}

void DungeonHud::OnGameplayStateChanged(GameplayState, GameplayState current) {
    // Revival and room completion hide the HUD, and action brings it back for a living hero. A
    // hero still dead at that point gets it back through OnCharacterRevived. Other states change
    // nothing.
    if (current == GameplayState::REVIVAL || current == GameplayState::ROOM_COMPLETION) {
        ChangeState(DungeonHudState::HIDE);
    } else if (current == GameplayState::ACTION) {
        GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
        GameLogic::ICharacterInstance* hero = run ? run->PrimaryPlayerCharacter() : nullptr;
        if (hero && !hero->IsDead()) ChangeState(DungeonHudState::MAIN);
    }
}

void DungeonHud::Subscribe(bool on) {
    // Makes the call safe to repeat: a second subscription would run each handler twice per event.
    if (on == m_subscribed) return;
    // Set even when a bus is absent below. Such a bus is skipped and not tried again until the HUD
    // is disabled and enabled, so the buses should exist before OnEnable.
    m_subscribed = on;
    if (auto* bus = GameLogic::Binder::EventBus()) {
// One entry serves both directions, so subscribing and unsubscribing cannot drift apart. Bind is
// given the same method and object each time, which lets the bus find the handler without a stored
// token. CharacterLeveledUp is written out because the names of its bus methods differ from the
// event's name.
#define HUD_EVENT(Name, Method) \
    if (on) \
        bus->Subscribe##Name(LogicEvents::Name::Bind<&DungeonHud::Method>(this)); \
    else \
        bus->Unsubscribe##Name(LogicEvents::Name::Bind<&DungeonHud::Method>(this));
        HUD_EVENT(PlayerCharacterSpawned, OnPlayerCharacterSpawned)
        HUD_EVENT(GameStateInitialized, OnGameStateInitialized)
        HUD_EVENT(GameplayStarted, OnGameplayStarted)
        HUD_EVENT(GameplayEnded, OnGameplayEnded)
        HUD_EVENT(CharacterKilled, OnCharacterKilled)
        HUD_EVENT(MultikillBonusGranted, OnMultikillBonusGranted)
        HUD_EVENT(EquipmentGained, OnEquipmentGained)
        HUD_EVENT(ResourcesGained, OnResourcesGained)
        HUD_EVENT(CharacterDealtDamage, OnCharacterDealtDamage)
        HUD_EVENT(CharacterHpGained, OnCharacterHpGained)
        HUD_EVENT(CharacterRevived, OnCharacterRevived)
        HUD_EVENT(CharacterTeleported, OnCharacterTeleported)
        HUD_EVENT(CharacterSpawned, OnCharacterSpawned)
        HUD_EVENT(CharacterPreDestroyed, OnCharacterPreDestroyed)
        HUD_EVENT(CharacterTargetUpdated, OnCharacterTargetUpdated)
        HUD_EVENT(CharacterExpGained, OnCharacterExpGained)
        if (on)
            bus->SubscribeCharacterLeveledUpCharacter(
                LogicEvents::CharacterLeveledUp::Bind<&DungeonHud::OnCharacterLeveledUp>(this));
        else
            bus->UnsubscribeCharacterLeveledUpCharacter(
                LogicEvents::CharacterLeveledUp::Bind<&DungeonHud::OnCharacterLeveledUp>(this));
        HUD_EVENT(BuffStarted, OnBuffStarted)
        HUD_EVENT(BuffPreEnd, OnBuffPreEnd)
        HUD_EVENT(BuffEnded, OnBuffEnded)
        HUD_EVENT(DropEquipmentStocked, OnDropEquipmentStocked)
        HUD_EVENT(DropEquipmentOpened, OnDropEquipmentOpened)
        HUD_EVENT(ItemsGained, OnItemsGained)
        HUD_EVENT(BackgroundRewardCalculated, OnBackgroundRewardCalculated)
        HUD_EVENT(GameplayStateChanged, OnGameplayStateChanged)
#undef HUD_EVENT
    }
    // The handlers from here on are lambdas, which cannot be named again for removal, so the value
    // returned by Subscribe is kept for it.
    if (auto* menuBus = AppPlayerView::Binder::EventBus()) {
        if (on)
            m_menuHideSubscription = menuBus->OnMenuHideCompleted().Subscribe([this](AppPlayerView::Menu*) {
                // Resources may have changed while the menu was open, so the counters are read
                // again once it has closed.
                if (PlayerResourceContainer) PlayerResourceContainer->Refresh();
            });
        else
            menuBus->OnMenuHideCompleted().Unsubscribe(m_menuHideSubscription);
    }
    if (auto* apiBus = Api::Binder::EventBus()) {
        if (on) {
            m_openTelopSubscription = apiBus->OnOpenTelop().Subscribe([this] { OpenTelop(); });
            m_closeTelopSubscription = apiBus->OnCloseTelop().Subscribe([this] { CloseTelop(); });
        } else {
            apiBus->OnOpenTelop().Unsubscribe(m_openTelopSubscription);
            apiBus->OnCloseTelop().Unsubscribe(m_closeTelopSubscription);
        }
    }
}

} // namespace PlayerView
