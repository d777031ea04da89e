/*
 * Builds the HUD's templates in code: the HUD itself, the transition canvas and the small widgets,
 * each as a tree of game objects with components attached and fields wired. Short helpers make the
 * recurring pieces (nodes, images, texts, buttons, bars), and the Build functions combine them.
 * HudTemplates::Register stores these functions under their paths as factories that take the
 * wanted parent. Several trees are switched off while they are built and switched on at the end,
 * because a component added to an active object wakes before its fields can be set.
 */
#include "dungeon_view/hud/pools/HudTemplates.h"

#include <string>

#include "dungeon_view/hud/DungeonHud.h"
#include "dungeon_view/hud/flights/ResourceGainImage.h"
#include "dungeon_view/hud/menus/FooterMenu.h"
#include "dungeon_view/hud/menus/HudPanels.h"
#include "dungeon_view/hud/menus/MenuStateBehaviour.h"
#include "dungeon_view/hud/menus/OthersMenu.h"
#include "dungeon_view/hud/menus/Overlay.h"
#include "dungeon_view/hud/ribbons/AreaProgressContent.h"
#include "dungeon_view/hud/ribbons/FloorProgressionRibbon.h"
#include "dungeon_view/hud/ribbons/SuperFrenzyFloorProgressionRibbon.h"
#include "dungeon_view/hud/screens/HudPlaceholderScreens.h"
#include "dungeon_view/hud/widgets/AnnouncementBanner.h"
#include "dungeon_view/hud/widgets/BuffHudTimer.h"
#include "dungeon_view/hud/widgets/CombatTextIngame.h"
#include "dungeon_view/hud/widgets/FloaterText.h"
#include "dungeon_view/hud/widgets/HpIndicator.h"
#include "dungeon_view/hud/widgets/PlayerResourceContainer.h"
#include "dungeon_view/hud/widgets/SkillButtonContainer.h"
#include "dungeon_view/hud/widgets/SkillHudButton.h"
#include "dungeon_view/hud/widgets/UIBoxes.h"
#include "dungeon_view/hud/widgets/UICharacterLevel.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/view/TextMesh.h"
#include "foundation/tweens_and_curves/TransformAnimation.h"
#include "ui/hud_widgets/AnimatedProgressBar.h"
#include "ui/hud_widgets/AnimatedTextCounter.h"
#include "ui/hud_widgets/CanvasGroupAlphaFading.h"
#include "ui/hud_widgets/PulseGroup.h"

namespace PlayerView {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kPanel{0.08f, 0.1f, 0.16f, 0.8f};
const Color kButton{0.25f, 0.45f, 0.8f, 1};
const Color kWhite{1, 1, 1, 1};

// Both anchors are the same point, so size is the node's real size and position is the offset of
// its centre from that point of the parent. With anchor {1, 1}, the position {-70, -50} puts the
// centre 70 units left of and 50 below the parent's top right corner. A null parent gives a root
// object.
GameObject* Node(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return go;
}
// Anchors in opposite corners with a zero size delta make the rect fill its parent and follow its
// size. Unlike Node, this needs a parent that is not null.
GameObject* Stretched(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return go;
}
// Raycasts are off unless asked for, so that decoration does not take touches meant for the
// controls it covers.
engine::Image* Img(GameObject* go, Color color, bool raycast = false) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}
engine::Text* Txt(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                  const std::string& text, int fontSize, Color color = kWhite) {
    auto* t = Node(name, parent, anchor, position, size)->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetColor(color);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    // A label must not stand between a touch and the button image behind it.
    t->SetRaycastTarget(false);
    return t;
}
engine::Button* Btn(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                    const std::string& label, Color color = kButton) {
    GameObject* go = Node(name, parent, anchor, position, size);
    // The image is both the button's look and its touch area: without a raycast target the button
    // would get no clicks.
    engine::Image* image = Img(go, color, true);
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    if (!label.empty()) Txt("Label", go, {0.5f, 0.5f}, {0, 0}, size, label, 40);
    return button;
}
engine::Slider* Bar(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size,
                    Color fill) {
    GameObject* go = Node(name, parent, anchor, position, size);
    Img(go, {0, 0, 0, 0.6f});
    auto* slider = go->AddComponent<engine::Slider>();
    // The slider only displays a value; left interactable, it could be dragged by a touch.
    slider->SetInteractable(false);
    GameObject* fillGo = Stretched("Fill", go);
    Img(fillGo, fill);
    // The fill starts stretched over the whole background and is then handed to the slider, which
    // sizes it by its value.
    slider->SetFillRect(fillGo->GetComponent<engine::RectTransform>());
    return slider;
}
AnimatedProgressBar* AnimatedBar(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                                 Vector2 size, Color fill) {
    engine::Slider* slider = Bar(name, parent, anchor, position, size, fill);
    // The animated bar sits on the slider's own object, so the caller gets one component through
    // which both the object and the slider can be reached.
    auto* bar = slider->gameObject()->AddComponent<AnimatedProgressBar>();
    bar->Slider = slider;
    return bar;
}
// A panel whose animator plays the HUD panels' Show, Main and Hide.
engine::Animator* Animated(GameObject* go) {
    auto* animator = go->AddComponent<engine::Animator>();
    // Unscaled time lets the panels keep animating when the game's time scale is slowed or 0.
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    animator->LoadController(MenuBase::DefaultController);
    return animator;
}
// A nested canvas with its own raycaster, so that it takes touches while the HUD's is off.
void OwnRaycaster(GameObject* go, int sortingOrder) {
    auto* canvas = go->AddComponent<engine::Canvas>();
    // A nested canvas inherits its parent's sorting unless it overrides it; without this line the
    // order set next would have no effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    go->AddComponent<engine::GraphicRaycaster>();
}
AreaProgressContent* FloorIcon(const std::string& name, GameObject* parent, Vector2 position) {
    GameObject* go = Node(name, parent, {0.5f, 0.5f}, position, {120, 120});
    Img(go, {0.2f, 0.25f, 0.35f, 0.9f});
    auto* icon = go->AddComponent<AreaProgressContent>();
    GameObject* boss = Node("BossIcon", go, {0.5f, 0.5f}, {0, 0}, {90, 90});
    icon->_bossIcon = Img(boss, {0.6f, 0.2f, 0.7f, 1});
    // The boss mark starts hidden and the count empty, so a new icon shows only its background
    // until the ribbon fills it.
    boss->SetActive(false);
    icon->_areaCount = Txt("Count", go, {0.5f, 0.5f}, {0, 0}, {120, 120}, "", 48);
    return icon;
}

GameObject* BuildDungeonHud(engine::Transform* parent) {
    GameObject* root = GameObject::Create("DungeonHud", parent);
    // Nothing below wakes while the root is off. On an active root, OthersMenu would run OnSetup
    // as soon as it was added, find its buttons still null and leave them without listeners, and
    // the menus would reset themselves before their PanelGroup was set.
    root->SetActive(false);
    auto* rootRect = root->AddComponent<engine::RectTransform>();
    rootRect->SetSizeDelta({1242, 2208});
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetSortingOrder(50);
    // The HUD is laid out 2208 units high, whatever the screen.
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1242, 2208});
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    // A match of 1 scales by height alone, and the width follows from the screen's shape. On a
    // 1440 x 2960 screen the factor is 2960 / 2208, about 1.34, which leaves the canvas about 1074
    // units wide.
    scaler->SetMatchWidthOrHeight(1);
    root->AddComponent<engine::GraphicRaycaster>();
    Animated(root);
    root->AddComponent<DungeonHudAnimator>();
    // Added before its children exist, so that each part can be stored in its field as soon as it
    // is made.
    auto* hud = root->AddComponent<DungeonHud>();

    // Siblings are drawn in order, so as the first child this root keeps the HP bars beneath the
    // rest of the HUD.
    GameObject* hpRoot = Stretched("HpIndicatorRoot", root);
    hud->HpIndicatorRoot = hpRoot->GetComponent<engine::RectTransform>();

    // Behind the menus: the tap catcher, off until a menu opens.
    GameObject* overlayGo = Stretched("Overlay", root);
    // Invisible; it only catches taps.
    Img(overlayGo, {0, 0, 0, 0}, true);
    // Order 55 lies above the HUD's own 50 and below the menus' 60: a tap on a menu goes to the
    // menu, and a tap beside it reaches the catcher.
    OwnRaycaster(overlayGo, 55);
    hud->_overlay = overlayGo->AddComponent<Overlay>();

    GameObject* safe = Stretched("SafeArea", root);
    hud->_safeArea = safe->GetComponent<engine::RectTransform>();

    // Top bar: resources, level, retire button, floor ribbon.
    GameObject* upper = Node("Upper", safe, {0.5f, 1}, {0, -200}, {1200, 340});
    hud->_upper = upper->GetComponent<engine::RectTransform>();
    Img(upper, kPanel);
    GameObject* resources = Node("Resources", upper, {0, 1}, {330, -50}, {620, 80});
    auto* container = resources->AddComponent<PlayerResourceContainer>();
    // Each count beside its icon: gold tickets, diamonds, coins.
    Img(Node("GoldTicketIcon", resources, {0, 0.5f}, {20, 0}, {44, 44}), {0.95f, 0.7f, 0.2f, 1});
    container->_GoldTicketCount = Txt("GoldTicket", resources, {0, 0.5f}, {110, 0}, {130, 70}, "0", 36);
    Img(Node("DiamondIcon", resources, {0, 0.5f}, {200, 0}, {44, 44}), {0.45f, 0.85f, 1, 1});
    container->_DiamondCount = Txt("Diamond", resources, {0, 0.5f}, {290, 0}, {130, 70}, "0", 36);
    GameObject* coinIcon = Node("CoinIcon", resources, {0, 0.5f}, {390, 0}, {60, 60});
    hud->CoinIcon = Img(coinIcon, {1, 0.85f, 0.2f, 1});
    auto* pulses = coinIcon->AddComponent<PulseGroup>();
    hud->CoinPulseGroup = pulses;
    GameObject* coins = Node("CoinAmount", resources, {0, 0.5f}, {535, 0}, {200, 70});
    auto* coinText = coins->AddComponent<engine::Text>();
    coinText->SetFontSize(40);
    // Left alignment keeps the number beside its icon whatever its length, which is why Txt, which
    // centres, is not used here. The text begins at 535 - 100 = 435, just right of the icon's edge
    // at 390 + 30 = 420.
    coinText->SetAlignment(engine::TextAnchor::MiddleLeft);
    coinText->SetColor({1, 0.9f, 0.4f, 1});
    coinText->SetRaycastTarget(false);
    container->_CoinAmount = coins->AddComponent<AnimatedTextCounter>();
    hud->PlayerResourceContainer = container;
    GameObject* coinFly = Node("CoinFlyIcon", upper, {0, 1}, {-100, 100}, {48, 48});
    hud->CoinFlyIcon = Img(coinFly, {1, 0.85f, 0.2f, 1});
    coinFly->SetActive(false);

    GameObject* level = Node("CharacterLevel", upper, {1, 1}, {-250, -50}, {260, 80});
    auto* levelWidget = level->AddComponent<UICharacterLevel>();
    Txt("Lv", level, {0, 0.5f}, {20, 0}, {60, 70}, "Lv", 30, {0.7f, 0.85f, 1, 1});
    levelWidget->_LevelText = Txt("Level", level, {0, 0.5f}, {75, 0}, {90, 70}, "", 40);
    levelWidget->_LevelSlider = Bar("Exp", level, {0, 0.5f}, {180, 0}, {140, 20}, {0.3f, 0.8f, 1, 1});
    hud->CharacterLevel = levelWidget;
    hud->RetireButton = Btn("RetireButton", upper, {1, 1}, {-70, -50}, {120, 80}, "帰還", {0.7f, 0.3f, 0.3f, 1});

    GameObject* ribbonGo = Node("FloorProgressionRibbon", upper, {0.5f, 0}, {0, 110}, {1100, 200});
    auto* ribbon = ribbonGo->AddComponent<FloorProgressionRibbon>();
    // The list runs from left to right: previous, current, next. Centres 180 apart and icons 120
    // wide leave gaps of 60 units.
    ribbon->FloorIconList = {FloorIcon("Prev", ribbonGo, {-180, 30}), FloorIcon("Current", ribbonGo, {0, 30}),
                             FloorIcon("Next", ribbonGo, {180, 30})};
    GameObject* completion = Node("FloorCompletion", ribbonGo, {0.5f, 0}, {0, 20}, {700, 60});
    ribbon->FloorCompletionRoot = completion;
    ribbon->FloorCompletionText = Txt("Text", completion, {0.5f, 0.5f}, {0, 25}, {700, 40}, "", 30);
    ribbon->FloorCompletionProgressBar =
        AnimatedBar("Bar", completion, {0.5f, 0.5f}, {0, -15}, {600, 20}, {0.3f, 0.9f, 0.4f, 1});
    hud->BossChallengeButton =
        Btn("BossChallengeButton", ribbonGo, {1, 0.5f}, {-120, 30}, {200, 110}, "ボス", {0.65f, 0.2f, 0.7f, 1});
    // The HUD holds the button itself, while the ribbon holds the same button's object and
    // difficulty text, so both work on one control.
    ribbon->BossChallengeButtonObject = hud->BossChallengeButton->gameObject();
    ribbon->BossChallengeDifficultyText =
        Txt("Difficulty", hud->BossChallengeButton->gameObject(), {0.5f, 0}, {0, -20}, {200, 40}, "", 28);
    hud->FloorProgressionRibbonWidget = ribbon;

    // Has the same anchor, position and size as Upper and so takes up exactly its area; Upper is
    // listed below among the objects to hide for it.
    GameObject* frenzyTop = Node("SuperFrenzyTopPanel", safe, {0.5f, 1}, {0, -200}, {1200, 340});
    Img(frenzyTop, {0.5f, 0.1f, 0.1f, 0.85f});
    auto* frenzyRibbon = frenzyTop->AddComponent<SuperFrenzyFloorProgressionRibbon>();
    frenzyRibbon->FloorIcons = {FloorIcon("F0", frenzyTop, {-270, 40}), FloorIcon("F1", frenzyTop, {-90, 40}),
                                FloorIcon("F2", frenzyTop, {90, 40}), FloorIcon("F3", frenzyTop, {270, 40})};
    hud->SuperFrenzyFloorProgressionRibbonWidget = frenzyRibbon;
    hud->SuperFrenzyBarWidget =
        AnimatedBar("SuperFrenzyBar", frenzyTop, {0.5f, 0}, {0, 40}, {900, 30}, {1, 0.4f, 0.1f, 1});
    hud->SuperFrenzyTopPanel = frenzyTop;
    hud->SuperFrenzyHideUIObjects = {engine::Ref<GameObject>(upper)};

    GameObject* buffs = Node("BuffTimerGrid", safe, {0, 1}, {300, -430}, {560, 90});
    auto* grid = buffs->AddComponent<engine::GridLayoutGroup>();
    // The cell matches the 80 x 80 that BuildBuffHudTimer gives a timer. The grid is 560 units
    // wide, so 560 / 80 = 7 timers fit in a row when there is no spacing.
    grid->SetCellSize({80, 80});
    hud->BuffTimerGrid = buffs->GetComponent<engine::RectTransform>();

    // Boxes on the right.
    GameObject* boxes = Node("Boxes", safe, {1, 0.5f}, {-110, 300}, {180, 560});
    auto* group = boxes->AddComponent<UIBoxGroup>();
    GameObject* chestGo = Node("ChestBox", boxes, {0.5f, 1}, {0, -90}, {160, 160});
    auto* chest = chestGo->AddComponent<UIChestBox>();
    chest->_Button = Btn("Button", chestGo, {0.5f, 0.5f}, {0, 0}, {160, 160}, "宝箱", {0.75f, 0.55f, 0.15f, 1});
    GameObject* chestCount = Node("Count", chestGo, {1, 1}, {-20, -20}, {60, 60});
    Img(chestCount, {0.9f, 0.1f, 0.1f, 1});
    chest->_AmountText = Txt("Text", chestCount, {0.5f, 0.5f}, {0, 0}, {60, 60}, "0", 32);
    // This object carries both the red background and the number, so switching it hides or shows
    // the two together.
    chest->_SceneObject = chestCount;
    // Invisible as built: one unit in size with an alpha of 0. The same holds for the ad box's fly
    // image below.
    chest->_FlyImage = Img(Node("FlyImage", chestGo, {0.5f, 0.5f}, {0, 0}, {1, 1}), {0.9f, 0.7f, 0.2f, 0});
    GameObject* adGo = Node("AdBox", boxes, {0.5f, 0.5f}, {0, 0}, {160, 160});
    auto* ad = adGo->AddComponent<UIAdBox>();
    ad->_Button = Btn("Button", adGo, {0.5f, 0.5f}, {0, 0}, {160, 160}, "動画", {0.2f, 0.7f, 0.5f, 1});
    ad->_FlyImage = Img(Node("FlyImage", adGo, {0.5f, 0.5f}, {0, 0}, {1, 1}), {0.2f, 0.7f, 0.5f, 0});
    GameObject* potionGo = Node("RecoverPotion", boxes, {0.5f, 0}, {0, 90}, {160, 160});
    auto* potion = potionGo->AddComponent<UIRecoverPotion>();
    potion->_Button = Btn("Button", potionGo, {0.5f, 0.5f}, {0, 0}, {160, 160}, "薬", {0.8f, 0.3f, 0.5f, 1});
    potion->_AmountText = Txt("Amount", potionGo, {0.5f, 0}, {0, 20}, {160, 40}, "×0", 30);
    // Only the chest and ad boxes belong to the group; the potion shares their parent but is
    // reached through the HUD's own field.
    group->_Box = {engine::Ref<UIBox>(chest), engine::Ref<UIBox>(ad)};
    hud->UIBoxGroup = group;
    hud->ChestBox = chest;
    hud->AdBox = ad;
    // The boxes ask the HUD whether a click counts; without it they ignore every click.
    chest->Hud = hud;
    ad->Hud = hud;
    hud->RecoverPotion = potion;

    GameObject* skills = Node("SkillButtonContainer", safe, {0.5f, 0}, {0, 330}, {900, 200});
    auto* row = skills->AddComponent<engine::HorizontalLayoutGroup>();
    // The row starts empty. With buttons 180 wide, as BuildSkillHudButton makes them, four need 4
    // x 180 + 3 x 20 = 780 of the 900 units; a fifth would bring that to 980.
    row->SetSpacing(20);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The buttons keep their template size: they have no preferred size of their own.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    auto* skillRow = skills->AddComponent<SkillButtonContainer>();
    skillRow->_layoutGroup = row;
    hud->_skillButtonContainer = skillRow;

    // The two HUD menus, each with its own canvas and switch button.
    GameObject* footer = Node("FooterMenu", safe, {0, 0}, {330, 150}, {600, 260});
    OwnRaycaster(footer, 60);
    Animated(footer);
    auto* footerMenu = footer->AddComponent<FooterMenu>();
    GameObject* footerPanel = Node("Panel", footer, {0.5f, 1}, {0, 90}, {600, 160});
    // The background takes raycasts, so a tap between the buttons stops at the panel instead of
    // falling through to the tap catcher behind it.
    Img(footerPanel, kPanel, true);
    footerMenu->BagButton = Btn("BagButton", footerPanel, {0.5f, 0.5f}, {-190, 0}, {170, 120}, "バッグ");
    footerMenu->ReinforcementButton = Btn("ReinforcementButton", footerPanel, {0.5f, 0.5f}, {0, 0}, {170, 120}, "強化");
    footerMenu->EquipmentButton = Btn("EquipmentButton", footerPanel, {0.5f, 0.5f}, {190, 0}, {170, 120}, "装備");
    hud->_footerMenu = footerMenu;

    GameObject* others = Node("OthersMenu", safe, {1, 0}, {-330, 150}, {600, 260});
    OwnRaycaster(others, 60);
    Animated(others);
    auto* othersMenu = others->AddComponent<OthersMenu>();
    GameObject* othersPanel = Node("Panel", others, {0.5f, 1}, {0, 160}, {600, 300});
    Img(othersPanel, kPanel, true);
    // The index is the only link between a label, its button and the field assigned after the
    // loop, so all three must be kept in the same order.
    const char* labels[] = {"お知らせ", "プレゼント", "ミッション", "ガチャ", "プロフィール", "ヘルプ"};
    engine::Button* buttons[6];
    // Lays out two rows of three: i % 3 gives x = -190, 0 or 190, and the first three buttons sit
    // at y = 70, the others at -70. Button 4 therefore lands at {0, -70}.
    for (int i = 0; i < 6; ++i)
        buttons[i] = Btn(std::string("OthersButton") + std::to_string(i), othersPanel, {0.5f, 0.5f},
                         {-190.0f + 190.0f * static_cast<float>(i % 3), i < 3 ? 70.0f : -70.0f}, {170, 120}, labels[i]);
    othersMenu->noticeButton = buttons[0];
    othersMenu->presentButton = buttons[1];
    othersMenu->missionButton = buttons[2];
    othersMenu->gachaButton = buttons[3];
    othersMenu->profileButton = buttons[4];
    othersMenu->helpButton = buttons[5];
    // Makes a hidden dot in the top right corner of a button; its centre is 15 units in from both
    // edges, so the 30-unit dot just touches them. It takes no raycasts, which leaves the whole
    // button tappable. OthersMenu shows it later by switching the object on.
    auto badge = [](engine::Button* on) {
        GameObject* go = Node("Badge", on->gameObject(), {1, 1}, {-15, -15}, {30, 30});
        engine::Image* image = Img(go, {1, 0.1f, 0.1f, 1});
        go->SetActive(false);
        return image;
    };
    othersMenu->noticeBadge = badge(buttons[0]);
    othersMenu->presentBadge = badge(buttons[1]);
    othersMenu->missionBadge = badge(buttons[2]);
    hud->_othersMenu = othersMenu;

    // The switch buttons sit on the menus' canvases, which keep their raycasters while the
    // HUD's is off.
    footerMenu->SwitchButton = Btn("ToolsSwitchButton", footer, {0.5f, 0}, {-200, 60}, {180, 110}, "ツール");
    othersMenu->SwitchButton = Btn("OthersSwitchButton", others, {0.5f, 0}, {200, 60}, {180, 110}, "その他");
    // The switch button stays visible when the panel is faded out, so this badge can tell of news
    // while the menu is closed.
    othersMenu->menuBadge = badge(othersMenu->SwitchButton.Get());
    // Only the panel fades with the menu's state; the switch stays.
    footerMenu->PanelGroup = footerPanel->AddComponent<engine::CanvasGroup>();
    othersMenu->PanelGroup = othersPanel->AddComponent<engine::CanvasGroup>();

    // Centre: the multikill banner and the announcement banner.
    GameObject* floater = Node("FloaterText", safe, {0.5f, 0.5f}, {0, 250}, {800, 260});
    floater->AddComponent<engine::CanvasGroup>();
    auto* floaterText = floater->AddComponent<FloaterText>();
    floaterText->CanvasGroup = floater->GetComponent<engine::CanvasGroup>();
    floaterText->KillCountText =
        Txt("KillCount", floater, {0.5f, 0.5f}, {0, 60}, {800, 90}, "", 56, {1, 0.9f, 0.3f, 1});
    floaterText->ResourceAmount = Txt("Coins", floater, {0.5f, 0.5f}, {0, -40}, {300, 70}, "", 44);
    // The five grade pictures share one spot and start hidden, so they are meant to be switched on
    // singly by their index in Multikill. Green rises by 0.14 a step, from 0.3 to 0.86, which
    // shifts the colour from red towards yellow.
    for (int i = 0; i < 5; ++i) {
        GameObject* grade = Node("Grade" + std::to_string(i), floater, {0.5f, 0.5f}, {-300, 0}, {140, 140});
        Img(grade, {1, 0.3f + 0.14f * static_cast<float>(i), 0.2f, 1});
        grade->SetActive(false);
        floaterText->Multikill.emplace_back(grade);
    }
    hud->FloaterText = floaterText;

    GameObject* bannerGo = Node("AnnouncementBanner", safe, {0.5f, 0.5f}, {0, 550}, {1242, 260});
    auto* banner = bannerGo->AddComponent<AnnouncementBanner>();
    GameObject* strip = Stretched("Bg", bannerGo);
    banner->Bg = Img(strip, {0.1f, 0.1f, 0.1f, 0.85f});
    banner->BgTa = strip->AddComponent<App::TransformAnimation>();
    // Builds one banner line and returns its parts through the three reference parameters, which
    // are the banner's own fields. Each line has its own group, fader and transform animation, so
    // the two can move and fade independently.
    auto line = [&](const std::string& name, Vector2 at, int size, engine::Ref<engine::Text>& text,
                    engine::Ref<App::TransformAnimation>& ta, engine::Ref<CanvasGroupAlphaFading>& fade) {
        GameObject* go = Node(name, bannerGo, {0.5f, 0.5f}, at, {1200, 100});
        auto* group = go->AddComponent<engine::CanvasGroup>();
        auto* t = go->AddComponent<engine::Text>();
        t->SetFontSize(size);
        t->SetAlignment(engine::TextAnchor::MiddleCenter);
        t->SetRaycastTarget(false);
        text = t;
        ta = go->AddComponent<App::TransformAnimation>();
        auto* fader = go->AddComponent<CanvasGroupAlphaFading>();
        fader->CanvasGroup = group;
        fade = fader;
    };
    line("Text1", {0, 45}, 72, banner->Text1, banner->TextTa1, banner->TextGroup1);
    line("Text2", {0, -35}, 52, banner->Text2, banner->TextTa2, banner->TextGroup2);
    hud->AnnouncementBanner = banner;

    // Placed under the root rather than the safe area, so it covers the whole screen.
    GameObject* dead = Stretched("DeadMenu", root);
    Animated(dead);
    auto* deadGroup = dead->AddComponent<engine::CanvasGroup>();
    auto* deadMenu = dead->AddComponent<DeadMenu>();
    // Here the group sits on the menu's own object, so the whole menu fades, picture included.
    // MenuBase::Initialize sets it to alpha 0 and stops it blocking touches once the root is
    // switched on.
    deadMenu->PanelGroup = deadGroup;
    deadMenu->_deadImage = Img(Node("DeadImage", dead, {0.5f, 0.5f}, {0, 0}, {900, 900}), {0.3f, 0.05f, 0.05f, 0.9f});
    hud->DeadMenu = deadMenu;

    GameObject* fade = Stretched("Fade", root);
    // The image below is opaque black; only this group's alpha keeps it unseen, so fading needs to
    // change that one value. The image takes no raycasts, so touches pass through it.
    fade->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    hud->FadeImage = Img(fade, {0, 0, 0, 1});
    auto* fader = fade->AddComponent<CanvasGroupAlphaFading>();
    fader->CanvasGroup = fade->GetComponent<engine::CanvasGroup>();
    hud->FadeAlpha = fader;

    GameObject* resourcesCanvas = Stretched("GameplayResourcesCanvas", root);
    auto* flightsCanvas = resourcesCanvas->AddComponent<engine::Canvas>();
    flightsCanvas->SetOverrideSorting(true);
    // Order 70 draws this canvas above the menus' 60. It gets no raycaster, so what flies across
    // it cannot take a touch from the controls below.
    flightsCanvas->SetSortingOrder(70);
    hud->GameplayResourcesCanvas = flightsCanvas;

    hud->SkitPanel = Stretched("SkitPanel", root)->GetComponent<engine::RectTransform>();
    // Every field is wired: the HUD's creation steps run now.
    root->SetActive(true);
    return root;
}

GameObject* BuildTransitionCanvas(engine::Transform* parent) {
    GameObject* root = GameObject::Create("TransitionCanvas", parent);
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    GameObject* transition = Stretched("Transition", root);
    // PanelGroup can only be set once the component exists, so the panel stays off until then.
    // When it is switched on, TransitionMenu wakes with its animator and group in place and hides
    // the black cover straight away.
    transition->SetActive(false);
    Img(transition, {0, 0, 0, 1});
    auto* transitionGroup = transition->AddComponent<engine::CanvasGroup>();
    Animated(transition);
    transition->AddComponent<TransitionMenu>()->PanelGroup = transitionGroup;
    transition->SetActive(true);
    return root;
}

GameObject* BuildSkillHudButton(engine::Transform* parent) {
    GameObject* go = Node("SkillHudButton", nullptr, {0.5f, 0.5f}, {0, 0}, {180, 180});
    // Passing false keeps the local values, so the button stays 180 x 180 in its new parent's
    // units instead of being rescaled to hold its world size. The same step appears in the timer
    // and HP bar templates.
    if (parent) go->transform()->SetParent(parent, false);
    go->SetActive(false);
    engine::Image* icon = Img(go, {0.35f, 0.55f, 0.9f, 1}, true);
    auto* button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(icon);
    auto* widget = go->AddComponent<SkillHudButton>();
    widget->Button = button;
    GameObject* overlay = Stretched("CooldownOverlay", go);
    // The dark cover takes no raycasts, so a tap during the cooldown still reaches the icon behind
    // it.
    engine::Image* fill = Img(overlay, {0, 0, 0, 0.6f});
    fill->SetType(engine::Image::Type::Filled);
    // A radial fill lets the cover shrink like a clock face as its fill amount changes; the type
    // must be Filled for that amount to count.
    fill->SetFillMethod(engine::Image::FillMethod::Radial360);
    widget->CooldownOverlay = fill;
    widget->CooldownText = Txt("CooldownText", go, {0.5f, 0.5f}, {0, 0}, {180, 80}, "", 48);
    go->SetActive(true);
    return go;
}

GameObject* BuildBuffHudTimer(engine::Transform* parent) {
    GameObject* go = Node("BuffHudTimer", nullptr, {0.5f, 0.5f}, {0, 0}, {80, 80});
    if (parent) go->transform()->SetParent(parent, false);
    auto* widget = go->AddComponent<BuffHudTimer>();
    widget->Icon = Img(go, {0.4f, 0.8f, 0.4f, 1});
    // As a stretched child the cover is drawn over the icon and keeps its size.
    engine::Image* overlay = Img(Stretched("TimerOverlay", go), {0, 0, 0, 0.6f});
    overlay->SetType(engine::Image::Type::Filled);
    overlay->SetFillMethod(engine::Image::FillMethod::Radial360);
    widget->TimerOverlay = overlay;
    return go;
}

GameObject* BuildCombatText(engine::Transform* parent) {
    GameObject* go = GameObject::Create("CombatTextIngame", parent);
    go->SetActive(false);
    // This text stands in the world rather than on a canvas, hence a TextMesh and plain transforms
    // without rects.
    auto* main = go->AddComponent<engine::TextMesh>();
    GameObject* shadowGo = GameObject::Create("Shadow", go->transform());
    auto* shadow = shadowGo->AddComponent<engine::TextMesh>();
    shadow->SetColor({0, 0, 0, 0.8f});
    auto* widget = go->AddComponent<CombatTextIngame>();
    // The billboard sits on the parent object, so the shadow, being a child, turns together with
    // the main text.
    widget->Billboard = go->AddComponent<Billboard>();
    widget->MainText = main;
    widget->ShadowText = shadow;
    go->SetActive(true);
    return go;
}

GameObject* BuildHpIndicator(engine::Transform* parent) {
    GameObject* go = Node("HpIndicator", nullptr, {0.5f, 0.5f}, {0, 0}, {160, 24});
    if (parent) go->transform()->SetParent(parent, false);
    go->SetActive(false);
    auto* widget = go->AddComponent<HpIndicator>();
    // Builds one complete look, a root with its bar, and stores both in the widget's fields
    // through the reference parameters. The separate roots let a look be switched on or off as a
    // whole.
    auto look = [go](const std::string& name, Color fill, Vector2 size, engine::Ref<GameObject>& root,
                     engine::Ref<AnimatedProgressBar>& bar) {
        GameObject* r = Node(name, go, {0.5f, 0.5f}, {0, 0}, size);
        root = r;
        bar = AnimatedBar("Bar", r, {0.5f, 0.5f}, {0, 0}, size, fill);
    };
    look("PlayerBar", {0.2f, 0.9f, 0.3f, 1}, {160, 24}, widget->PlayerBarRoot, widget->PlayerHpSlider);
    look("EnemyBar", {0.95f, 0.25f, 0.2f, 1}, {120, 18}, widget->EnemyBarRoot, widget->EnemyHpSlider);
    // The three looks lie at the same centre and differ in colour and size: the boss bar is 260
    // wide, the player's 160 and the enemy's 120.
    look("BossBar", {0.75f, 0.2f, 0.85f, 1}, {260, 30}, widget->BossBarRoot, widget->BossHpSlider);
    engine::Text* cooldown = Txt("Cooldown", go, {0.5f, 0.5f}, {0, 30}, {120, 30}, "", 20);
    // The countdown starts hidden; the widget can switch it on through the reference stored next.
    cooldown->gameObject()->SetActive(false);
    widget->Cooldown = cooldown;
    go->SetActive(true);
    return go;
}

GameObject* BuildResourceGainImage(engine::Transform* parent) {
    GameObject* go = GameObject::Create("ResourceGainImage", parent);
    // The same 48 x 48 as the HUD's CoinFlyIcon.
    go->AddComponent<engine::RectTransform>()->SetSizeDelta({48, 48});
    auto* image = go->AddComponent<engine::Image>();
    // An icon in flight must not take a touch from a button it passes over.
    image->SetRaycastTarget(false);
    // Without art the sprite is drawn in the image's colour: coins are the usual flight.
    image->SetColor({1, 0.85f, 0.2f, 1});
    go->AddComponent<PlayerView::ResourceGainImage>()->Image = image;
    return go;
}

// A path that is already taken keeps its first factory. Register can therefore run again without
// replacing templates, and one registered earlier under the same path stays in force.
void RegisterOnce(const char* path, engine::Templates::Factory factory) {
    if (!engine::Templates::Has(path)) engine::Templates::Register(path, std::move(factory));
}
} // namespace

// Registering builds no tree here; a factory runs when its template is asked for. The behaviour
// types come first because the panels' controller data names them, and without them a MenuBase
// would hear nothing of the states its animator enters.
void HudTemplates::Register() {
    MenuStateBehaviour::RegisterTypes();
    HudPlaceholders::RegisterAll();
    RegisterOnce(DungeonHud, [](engine::Transform* parent) {
        GameObject* root = BuildDungeonHud(parent);
        return root;
    });
    RegisterOnce(TransitionCanvas, BuildTransitionCanvas);
    RegisterOnce(SkillHudButton, BuildSkillHudButton);
    RegisterOnce(BuffHudTimer, BuildBuffHudTimer);
    RegisterOnce(CombatTextIngame, BuildCombatText);
    RegisterOnce(HpIndicator, BuildHpIndicator);
    RegisterOnce(ResourceGainImage, BuildResourceGainImage);
}

} // namespace PlayerView
