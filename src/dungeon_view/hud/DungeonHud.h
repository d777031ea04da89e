/*
 * Declares the component that stands between the dungeon logic and the screen. Private handlers
 * take logic objects by pointer, two maps tie characters and buffs to the widgets that show them,
 * and combat texts sit in a plain list. Other view code reaches the HUD through IDungeonHud or
 * through the public methods for set-up, state changes, fades, flights and the ticker. Set-up has
 * an order: PlayerViewContext registers the HUD, calls Initialize with the menu camera and only
 * then activates the object.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "dungeon_view/IAnimatedProgressBar.h"
#include "dungeon_view/IDungeonHud.h"
#include "dungeon_view/hud/menus/DungeonHudFsm.h"
#include "dungeon_view/hud/menus/MenuState.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/Sprite.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/view/Camera.h"
#include "gamedata/ResourceType.h"
#include "gameplay/state/GameplayState.h"
#include "ui/hud_widgets/AnimatedProgressBar.h"
#include "ui/hud_widgets/CanvasGroupAlphaFading.h"
#include "ui/hud_widgets/PulseGroup.h"

namespace GameLogic {
// Pointers are all that is needed of these types here, so they stay incomplete; a source file that
// reaches into one must include its header.
class Buff;
class IActiveDungeon;
class ICharacterInstance;
class IPlayer;
class IUserEquipment;
class UserWallet;
class BackgroundRewardData;
struct VisualBossRewardData;
} // namespace GameLogic

namespace PlayerView {

// These are named only as pointer targets or as arguments of engine::Ref. Code that calls a widget
// or converts it to one of its interfaces needs the full class, so it belongs in a source file.
class AnnouncementBanner;
class BuffHudTimer;
class CombatTextIngame;
class DeadMenu;
class FloaterText;
class FloorProgressionRibbon;
class FooterMenu;
class HpIndicator;
class ITransitionState;
class OthersMenu;
class Overlay;
class PlayerResourceContainer;
class ResourceGainVisualizer;
class SkillButtonContainer;
class SuperFrenzyFloorProgressionRibbon;
class TransitionMenu;
class UIAdBox;
class UIBoxGroup;
class UICharacterLevel;
class UIChestBox;
class UIRecoverPotion;

// The in-dungeon heads-up display: owns every HUD widget and the HUD's state machine, turns
// logic events into widget updates, and offers the buttons with which the player steers a run.
class DungeonHud final : public engine::Component, public IDungeonHud, IAnimatedProgressBar {
public:
    // Template fields.
    engine::Ref<engine::RectTransform> _safeArea;
    engine::Ref<Overlay> _overlay;
    engine::Ref<FooterMenu> _footerMenu;
    engine::Ref<OthersMenu> _othersMenu;
    engine::Ref<SkillButtonContainer> _skillButtonContainer;
    engine::Ref<UIRecoverPotion> RecoverPotion;
    // The field shares its name with the class, and inside DungeonHud the plain name means the
    // field. The PlayerView:: prefix is what still names the type; the same holds for
    // PlayerResourceContainer, DeadMenu, FloaterText and AnnouncementBanner below.
    engine::Ref<PlayerView::UIBoxGroup> UIBoxGroup;
    engine::Ref<UIAdBox> AdBox;
    engine::Ref<UIChestBox> ChestBox;
    engine::Ref<PlayerView::PlayerResourceContainer> PlayerResourceContainer;
    engine::Ref<UICharacterLevel> CharacterLevel;
    engine::Ref<CanvasGroupAlphaFading> FadeAlpha;
    engine::Ref<engine::Image> FadeImage;
    engine::Ref<PlayerView::DeadMenu> DeadMenu;
    engine::Ref<PlayerView::FloaterText> FloaterText;
    engine::Ref<PlayerView::AnnouncementBanner> AnnouncementBanner;
    // The Widget suffix leaves the plain name free for the accessor FloorProgressionRibbon(),
    // since a field and a method of one class cannot share a name.
    engine::Ref<PlayerView::FloorProgressionRibbon> FloorProgressionRibbonWidget;
    engine::Ref<engine::GameObject> SuperFrenzyTopPanel;
    engine::Ref<PlayerView::SuperFrenzyFloorProgressionRibbon> SuperFrenzyFloorProgressionRibbonWidget;
    engine::Ref<AnimatedProgressBar> SuperFrenzyBarWidget;
    std::vector<engine::Ref<engine::GameObject>> SuperFrenzyHideUIObjects;
    engine::Ref<engine::Button> RetireButton;
    engine::Ref<engine::Button> BossChallengeButton;
    engine::Ref<engine::RectTransform> BuffTimerGrid;
    engine::Ref<engine::Canvas> GameplayResourcesCanvas;
    engine::Ref<engine::RectTransform> HpIndicatorRoot;
    engine::Ref<engine::Image> CoinIcon;
    engine::Ref<engine::Image> CoinFlyIcon;
    engine::Ref<PulseGroup> CoinPulseGroup;
    engine::Ref<engine::RectTransform> SkitPanel;
    engine::Ref<engine::RectTransform> _upper;
    bool _showTelop = false;
    float _normalTopY = 56;
    float _telopTopY = 6;

    engine::RectTransform* RectTm() const { return m_rectTm.Get(); }
    engine::Canvas* Canvas() const { return m_canvas.Get(); }
    engine::GraphicRaycaster* GraphicRaycaster() const { return m_graphicRaycaster.Get(); }
    // Lends the state machine without giving it up: the unique_ptr stays the owner, so callers
    // must not delete the pointer or keep it past the HUD's life. It is null until m_fsm has been
    // filled.
    DungeonHudFsm* Fsm() const { return m_fsm.get(); }
    ResourceGainVisualizer* GameplayResourceGainVisualizer() const;
    TransitionMenu* TransitionAnimation() const;
    size_t NumActiveCombatTexts() const { return m_activeIngameCombatTexts.size(); }
    // Returns the live list, not a copy. A caller that sets off a change to the list while looping
    // over it can be left with invalid iterators.
    const std::vector<engine::Ref<CombatTextIngame>>& ActiveCombatTexts() const { return m_activeIngameCombatTexts; }
    HpIndicator* HpIndicatorOf(const GameLogic::ICharacterInstance* character) const;
    BuffHudTimer* BuffTimerOf(const GameLogic::Buff* buff) const;
    // Where the HUD asks whether a critical transition runs; none until the transition system
    // (or its stand-in) is registered.
    static void SetTransitionState(std::function<const ITransitionState*()> source);

    // Set-up and screen.
    void Initialize(engine::Camera* camera);
    void InitializeForCamera(engine::Camera* camera);
    void RefreshCamera(engine::Camera* camera);
    void SetupSafeArea();
    void ChangeState(DungeonHudState state);
    bool CanClicked() const;
    void ShowSuperFrenzyUI(bool iIsShow) override;
    // The callback is taken by value, so it can be kept until the animation ends. Whatever it
    // captures by reference or pointer has to live that long too.
    void AnimateDead(bool show, std::function<void(MenuState)> callback);
    void AnimateTransition(bool show, std::function<void(MenuState)> callback);
    engine::RoutineHandle AnimateOverlay(bool fadeToBlack, float duration, std::optional<engine::Color> color);
    void HideHpBars();

    // Buttons.
    void OnClickBackHome();
    void OnChallengeButtonClicked();
    void OnClickShopButton();

    // Flights to the HUD.
    void FlyToHudCoinGain(double amount, engine::Vector3 sourceWorldPos);
    // The type of the source alone picks the coordinate space: a Vector3 is a world position, a
    // Vector2 a screen point. A screen point passed as a Vector3 would be read as a place in the
    // world.
    void FlyToHudCoinGain(double amount, engine::Vector2 sourceScreenPos);
    void FlyToHudChest(engine::Vector3 sourceWorldPos, float referenceDuration);
    void FlyToHudAd(engine::Vector3 sourceWorldPos, float referenceDuration);

    // News ticker.
    void OpenTelop();
    void CloseTelop();

    // IDungeonHud.
    IAnimatedProgressBar* SuperFrenzyBar() override { return this; }
    // Converting the widget to its interface needs the complete widget class, which is only
    // forward declared here, so the body cannot be inline like that of SuperFrenzyBar().
    IFloorProgressionRibbon* FloorProgressionRibbon() override;
    ISuperFrenzyFloorProgressionRibbon* SuperFrenzyFloorProgressionRibbon() override;
    // Implements IAnimatedProgressBar, which is a private base because it is listed without an
    // access word. Outside code cannot convert a DungeonHud to it and gets the interface from
    // SuperFrenzyBar(), where the conversion happens inside the class.
    void animateToNormalizedValue(float targetV, float duration, std::optional<Easing::Function> easing) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;
    using EndAction = std::function<void(int, int, double)>;

    // Both ends of a flight are two-dimensional points. ToScreen yields one from a world position
    // and HudScreenPointOf one from a widget, so convert before calling and keep both ends in the
    // same space.
    void FlyToHud(GameLogic::ResourceType type, double amount, const Sprites& sprites, engine::Vector2 source,
                  engine::Vector2 target, float referenceDuration, EndAction endCallback, float scaleRate);
    void FlyToHud(const Sprites& sprites, engine::Vector2 source, engine::Vector2 target, float referenceDuration,
                  EndAction endCallback);
    engine::Vector2 ToScreen(engine::Vector3 world) const;
    engine::Vector2 HudScreenPointOf(const engine::Component* widget) const;
    engine::Camera* RoomCameraOf() const;

    void CreateHpIndicator(GameLogic::ICharacterInstance* character);
    void RemoveHpIndicator(GameLogic::ICharacterInstance* character);
    void ShowDamageCombatText(GameLogic::ICharacterInstance* target, engine::Vector3 worldPos, double amount);
    void ShowHealingCombatText(GameLogic::ICharacterInstance* character, double amount);
    void SpawnCombatText(engine::Vector3 position, const std::string& text, engine::Color color, int fontSize,
                         engine::Vector3 move);
    void CleanUpCombatText(CombatTextIngame* text);
    // Returns a routine, the type mapBindings uses for work spread over frames. Both heights are
    // passed by value, so they stay valid while it is suspended.
    engine::Routine TweenTop(float from, float to);

    // Logic events.
    void OnPlayerCharacterSpawned(GameLogic::ICharacterInstance* character);
    void OnGameStateInitialized();
    void OnGameplayStarted(GameLogic::IActiveDungeon* activeDungeon);
    void OnGameplayEnded(GameLogic::IActiveDungeon* activeDungeon);
    void OnCharacterKilled(GameLogic::ICharacterInstance* target, GameLogic::ICharacterInstance* killer);
    void OnMultikillBonusGranted(GameLogic::IPlayer* player, int killCount, double coinAmount);
    void OnEquipmentGained(GameLogic::IUserEquipment* equipment);
    // The optional worldPt may be empty for a gain with no place in the world. Test it before
    // starting a flight from it, as dereferencing an empty optional is undefined.
    void OnResourcesGained(GameLogic::UserWallet* wallet, GameLogic::ResourceType type, double amount, int bonusRate,
                           std::optional<engine::Vector3> worldPt, bool isEnchantSkill);
    void OnCharacterDealtDamage(GameLogic::ICharacterInstance* source, GameLogic::ICharacterInstance* target,
                                engine::Vector3 worldPos, double amount);
    void OnCharacterHpGained(GameLogic::ICharacterInstance* character, double amount, bool silent);
    void OnCharacterRevived(GameLogic::ICharacterInstance* character);
    void OnCharacterTeleported(GameLogic::ICharacterInstance* character);
    void OnCharacterSpawned(GameLogic::ICharacterInstance* character);
    void OnCharacterPreDestroyed(GameLogic::ICharacterInstance* character);
    void OnCharacterTargetUpdated(GameLogic::ICharacterInstance* character, GameLogic::ICharacterInstance* oldTarget);
    void OnCharacterExpGained(GameLogic::ICharacterInstance* character, double amount, bool silent);
    void OnCharacterLeveledUp(GameLogic::ICharacterInstance* character);
    void OnBuffStarted(GameLogic::ICharacterInstance* character, GameLogic::Buff* buff);
    void OnBuffPreEnd(GameLogic::ICharacterInstance* character, GameLogic::Buff* buff);
    void OnBuffEnded(GameLogic::ICharacterInstance* character, GameLogic::Buff* buff);
    void OnDropEquipmentStocked(GameLogic::VisualBossRewardData* reward, bool refreshImmediate);
    void OnDropEquipmentOpened(GameLogic::VisualBossRewardData* reward);
    void OnItemsGained(GameLogic::ICharacterInstance* character, int itemId, int amount);
    void OnBackgroundRewardCalculated(GameLogic::BackgroundRewardData* data);
    void OnGameplayStateChanged(GameLogic::GameplayState previous, GameLogic::GameplayState current);
    // One method serves both directions. What is attached with true has to be detached with false
    // before the HUD goes away, because the handlers run on this object; a new handler therefore
    // needs both halves.
    void Subscribe(bool on);

    engine::Ref<engine::RectTransform> m_rectTm;
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::GraphicRaycaster> m_graphicRaycaster;
    engine::Ref<engine::Camera> m_canvasCamera;
    // Keyed by the character's address and without any ownership of the character. An entry must
    // go when its character does, or a later character allocated at the same address would find
    // the old indicator. The buff timer map follows the same rule.
    std::map<const GameLogic::ICharacterInstance*, engine::Ref<HpIndicator>> m_characterHpIndicators;
    std::vector<engine::Ref<CombatTextIngame>> m_activeIngameCombatTexts;
    std::map<const GameLogic::Buff*, engine::Ref<BuffHudTimer>> m_buffHudTimers;
    // DungeonHudFsm.h is included rather than forward declared because the implicit destructor
    // deletes this object and needs its complete type.
    std::unique_ptr<DungeonHudFsm> m_fsm;
    // Shared ownership keeps a sprite alive for as long as some holder uses it, even if these
    // lists are cleared first.
    Sprites m_resourceGainCoinSprites;
    Sprites m_resourceGainChestSprites;
    Sprites m_resourceGainAdSprites;
    engine::Ref<ResourceGainVisualizer> m_gameplayResourceGainVisualizer;
    engine::Ref<TransitionMenu> m_transitionAnimation;
    // Holds on to the ticker's routine so that a later call can refer to it; two routines moving
    // the same panel at once would fight over its position.
    engine::RoutineHandle m_telopRoutine;
    bool m_subscribed = false;
    // Subscriptions are remembered by number, since std::function objects cannot be compared with
    // each other to find the one to remove. All three start at 0, before anything is stored.
    std::uint64_t m_menuHideSubscription = 0;
    std::uint64_t m_openTelopSubscription = 0;
    std::uint64_t m_closeTelopSubscription = 0;
    // One source serves all HUD instances, and inline lets the header define it. There are two
    // levels to test before use: the function may be empty, in which case calling it throws
    // std::bad_function_call, and the pointer it returns may be null.
    static inline std::function<const ITransitionState*()> s_transitionState;
};

} // namespace PlayerView
