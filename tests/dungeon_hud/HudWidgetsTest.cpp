/*
 * Runs the dungeon HUD in a simulated floor and checks its widgets: floor ribbon, combat texts,
 * announcement banner, skill buttons, ad box, others menu and news ticker. A test puts the hero on
 * a floor through Play, then changes game state directly, raises events on the world's bus or
 * clicks a button, and steps frames before it reads the widgets. HudWidgets holds the world and
 * the two menu systems; HudSkills adds a skill system and an equipment row on top. Time scale and
 * the binders are global, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dungeon_hud/HudWorld.h"
#include "dungeon_view/hud/menus/FooterMenu.h"
#include "dungeon_view/hud/menus/OthersMenu.h"
#include "dungeon_view/hud/screens/HudPlaceholderScreens.h"
#include "dungeon_view/hud/screens/WebViewMenuFormat.h"
#include "dungeon_view/hud/ribbons/AreaProgressContent.h"
#include "dungeon_view/hud/ribbons/FloorProgressionRibbon.h"
#include "dungeon_view/hud/widgets/AnnouncementBanner.h"
#include "dungeon_view/hud/widgets/CombatTextIngame.h"
#include "dungeon_view/hud/widgets/SkillButtonContainer.h"
#include "dungeon_view/hud/widgets/SkillHudButton.h"
#include "dungeon_view/hud/widgets/UIBoxes.h"
#include "engine/Time.h"
#include "engine/ui/graphics/Text.h"
#include "gamedata/UserData.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gameplay/Binder.h"
#include "gameplay/commands/skills/CmdAssignActiveSkill.h"
#include "simulation/skills/SkillSystem.h"
#include "ui/Binder.h"
#include "ui/EventBus.h"
#include "ui/IAdsSystem.h"
#include "ui/ITelopManager.h"
#include "ui/menus/MenuSystem.h"
#include "ui/menus/ModalMenuSystem.h"
#include "ui/standins/StandIns.h"

namespace {

using PlayerView::DungeonHudState;
using State = GameLogic::GameplayState;

// The HUD's run with the menu stack, so that screens the HUD opens come up on it.
class HudWidgets : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the world and its HUD exist by now.
    // Templates are registered before the two menu systems are created, and the systems are bound
    // last, once both pointers are set.
    HudWidgets() {
        AppPlayerView::MenuSystem::RegisterTemplates();
        AppPlayerView::RegisterStandInTemplates();
        AppPlayerView::Binder::SetEventBus(menuBus);
        menus = engine::GameObject::Create("MenuSystem")->AddComponent<AppPlayerView::MenuSystem>();
        modal = engine::GameObject::Create("ModalMenuSystem")->AddComponent<AppPlayerView::ModalMenuSystem>();
        AppPlayerView::Binder::SetMenuSystem(menus);
        AppPlayerView::Binder::SetModalMenuSystem(modal);
    }
    // The destructor body runs before the members are destroyed, so the binder lets go of the
    // event bus and menu systems while the world still exists.
    ~HudWidgets() override { AppPlayerView::Binder::ClearAll(); }

    // Brings the floor up to the point where the HUD accepts input. The ASSERT here leaves only
    // this helper, not the calling test, though the failure is still recorded.
    void Play(int floor = 1) {
        world.dungeon->SetFloor(floor);
        // Spawns a hero only when there is none, so a test can prepare its own hero first and have
        // Play keep it.
        if (!hero.get()) hero = world.SpawnWithView({0, 0, 0}, hud_test::kHeroKey, true);
        world.StartFloor();
        world.EnterAction();
        ASSERT_EQ(hud->Fsm()->Current(), DungeonHudState::MAIN);
    }
    // Steps frames until neither menu system is in transition, at most 60, then two more. Running
    // into the limit is not reported, so callers check the menu state themselves.
    void SettleMenus() {
        for (int i = 0; i < 60 && (menus->InTransition() || modal->InTransition()); ++i) world.Frames(1);
        world.Frames(2);
    }

    // Declared ahead of hud, whose initialiser calls world.hud(); members are initialised in
    // declaration order.
    hud_test::HudWorld world;
    PlayerView::DungeonHud* hud = world.hud();
    hud_test::HudWorld::Spawned hero;
    std::shared_ptr<AppPlayerView::EventBus> menuBus = std::make_shared<AppPlayerView::EventBus>();
    AppPlayerView::MenuSystem* menus = nullptr;
    AppPlayerView::ModalMenuSystem* modal = nullptr;
};

// ---- floor ribbon ----

TEST_F(HudWidgets, TheFloorRibbonCountsKillsDownAndFillsAtLeastATenthAfterTheFirst) {
    ASSERT_NE(hud, nullptr);
    Play(1);
    PlayerView::FloorProgressionRibbon* ribbon = hud->FloorProgressionRibbonWidget.Get();
    ASSERT_NE(ribbon, nullptr);
    // On floor 1 the previous floor's icon is hidden, the current and next show their numbers.
    EXPECT_FALSE(ribbon->FloorIconList[0]->gameObject()->activeSelf());
    EXPECT_EQ(ribbon->FloorIconList[1]->_areaCount->text(), "1");
    EXPECT_EQ(ribbon->FloorIconList[2]->_areaCount->text(), "2");
    ASSERT_TRUE(ribbon->FloorCompletionRoot->activeSelf());
    const int required = world.player->getRequiredMinionKillsForFloorCompletion(1);
    // With a goal of 1 the first kill would already complete the floor, and the steps below would
    // contradict each other.
    ASSERT_GT(required, 1);
    EXPECT_FLOAT_EQ(ribbon->FloorCompletionProgressBar->getNormalizedValue(), 0.0f);

    auto enemy = world.SpawnWithView({3, 0, 0}, hud_test::kEnemyKey);
    struct Step {
        int kills;
        float bar;
        std::string text;
    };
    // The expected bar is the share of kills, but at least 0.1 after the first. With a goal of 20,
    // one kill is 0.05 and shows as 0.1, 19 kills give 1 - 1/20 = 0.95, and 20 give 1. The text
    // counts what is left: 19, then 1, then the completion line.
    const std::vector<Step> steps = {
        {1, 0.1f, "残り討伐数あと" + std::to_string(required - 1) + "体!!"},
        {required - 1, 1 - 1.0f / static_cast<float>(required), "残り討伐数あと1体!!"},
        {required, 1.0f, "全て討伐した!!"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.kills);
        // The counter is set by hand before the kill event is raised, so whoever handles the event
        // already reads the new count. The same enemy can therefore serve for all steps.
        world.player->setMinionsKilledSinceLastRoomCompletion(step.kills);
        world.bus->CharacterKilled_Direct(enemy.get(), hero.get());
        // The bar animates over 0.4 s of the next frames.
        world.Frames(1);
        EXPECT_EQ(ribbon->FloorCompletionText->text(), step.text);
        world.Frames(15);
        EXPECT_NEAR(ribbon->FloorCompletionProgressBar->getNormalizedValue(), step.bar, 1e-4f);
    }
    // Not a boss floor: no boss button, whatever the kills.
    EXPECT_FALSE(hud->BossChallengeButton->gameObject()->activeSelf());
}

TEST_F(HudWidgets, ABossFloorShowsTheBossIconAndOffersTheButtonOnceTheGoalIsMet) {
    ASSERT_NE(hud, nullptr);
    // Looks for the first boss floor in the floor data instead of fixing a number. The limit of
    // 100 makes data without a boss floor fail the assertion below rather than loop forever.
    int bossFloor = 1;
    while (!world.dungeon->IsBossFloor(bossFloor) && bossFloor < 100) ++bossFloor;
    ASSERT_TRUE(world.dungeon->IsBossFloor(bossFloor));
    Play(bossFloor);
    PlayerView::FloorProgressionRibbon* ribbon = hud->FloorProgressionRibbonWidget.Get();
    ASSERT_NE(ribbon, nullptr);
    EXPECT_TRUE(ribbon->FloorIconList[1]->_bossIcon->gameObject()->activeSelf());
    EXPECT_EQ(ribbon->FloorIconList[1]->_areaCount->text(), "");
    EXPECT_EQ(ribbon->FloorIconList[0]->_areaCount->text(), std::to_string(bossFloor - 1));
    EXPECT_FALSE(hud->BossChallengeButton->gameObject()->activeSelf());

    // No kill event is raised here, unlike in the ribbon test: reaching the goal in the counter
    // and stepping one frame is enough to swap the progress display for the button.
    world.player->setMinionsKilledSinceLastRoomCompletion(
        world.player->getRequiredMinionKillsForFloorCompletion(bossFloor));
    world.Frames(1);
    EXPECT_TRUE(hud->BossChallengeButton->gameObject()->activeSelf());
    EXPECT_FALSE(ribbon->FloorCompletionRoot->activeSelf());
    // Outside WAITING and ACTION the button stays away.
    world.dungeon->SetCurrentGameplayState(State::ROOM_COMPLETION);
    world.Frames(1);
    EXPECT_FALSE(hud->BossChallengeButton->gameObject()->activeSelf());
}

// ---- combat texts ----

TEST_F(HudWidgets, CombatTextsColourByTargetSkipTheFrenzyAndGoBackToThePoolOnRealTime) {
    ASSERT_NE(hud, nullptr);
    Play(1);
    auto enemy = world.SpawnWithView({3, 0, 0}, hud_test::kEnemyKey);
    auto texts = [&] {
        // Builds a fresh list on each call and leaves out null entries, so its size counts only
        // the texts that are really there.
        std::vector<PlayerView::CombatTextIngame*> out;
        for (const auto& text : hud->ActiveCombatTexts())
            if (text) out.push_back(text.Get());
        return out;
    };
    struct Case {
        const char* what;
        // Kept as a callback so that the event is raised on the case's own turn in the loop, when
        // the previous text has gone.
        std::function<void()> raise;
        std::string text;
        engine::Color colour;
        int fontSize;
    };
    // Damage of 1234 is shortened to 1.23K, while 7 stays as it is and a heal gets a plus sign.
    // Hits use size 32, white on an enemy and red on the hero; heals are green and larger, at 42.
    const std::vector<Case> cases = {
        {"a hit on an enemy",
         [&] {
             world.bus->CharacterDealtDamage(hero.get(), enemy.get(), {3, 0, 0}, 1234);
         },
         "1.23K",
         {1, 1, 1, 1},
         32},
        {"a hit on the hero",
         [&] {
             world.bus->CharacterDealtDamage(enemy.get(), hero.get(), {0, 0, 0}, 7);
         },
         "7",
         {1, 0, 0, 1},
         32},
        {"a heal", [&] { world.bus->CharacterHpGained(hero.get(), 15, false); }, "+15", {0, 1, 0, 1}, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.raise();
        auto shown = texts();
        // Exactly one text also proves that the case before left nothing behind.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->MainText->text(), c.text);
        // Red and green are enough to tell the three colours apart: white is (1, 1), red (1, 0)
        // and green (0, 1).
        EXPECT_EQ(shown[0]->MainText->color().r, c.colour.r);
        EXPECT_EQ(shown[0]->MainText->color().g, c.colour.g);
        EXPECT_EQ(shown[0]->MainText->fontSize(), c.fontSize);
        EXPECT_EQ(shown[0]->ShadowText->text(), c.text);
        // Real time: the text ends while the game is paused.
        engine::Time::SetTimeScale(0);
        world.Frames(20);
        // Time scale is global, so it is restored before the check; a failed check then cannot
        // leave the next case paused.
        engine::Time::SetTimeScale(1);
        EXPECT_TRUE(texts().empty());
    }
    // A silent heal shows nothing; nor does a hit during the super frenzy.
    world.bus->CharacterHpGained(hero.get(), 15, true);
    // The flag is up for this one hit only. The single check below covers both the silent heal and
    // this hit, since neither may add a text.
    world.dungeon->SuperFrenzy().Active = true;
    world.bus->CharacterDealtDamage(hero.get(), enemy.get(), {3, 0, 0}, 50);
    world.dungeon->SuperFrenzy().Active = false;
    EXPECT_TRUE(texts().empty());
    // Texts still in flight when gameplay ends go back to the pool.
    world.bus->CharacterDealtDamage(hero.get(), enemy.get(), {3, 0, 0}, 50);
    world.bus->CharacterDealtDamage(hero.get(), enemy.get(), {3, 0, 0}, 60);
    ASSERT_EQ(texts().size(), 2u);
    // Counted while both texts are in use, so the pool must grow by exactly two: 6 free before the
    // end of gameplay means 8 after.
    const int idle = PlayerView::HudPools::CombatTextPoolIngame->CountFree();
    // No frame is stepped after this event, so the texts have to be returned while it is being
    // handled, not when their animation ends.
    world.bus->GameplayEnded(world.dungeon.get());
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(PlayerView::HudPools::CombatTextPoolIngame->CountFree(), idle + 2);
}

// ---- announcement banner ----

TEST_F(HudWidgets, TheAnnouncementBannerOpensStaysAboutTwoSecondsAndFoldsAway) {
    ASSERT_NE(hud, nullptr);
    PlayerView::AnnouncementBanner* banner = hud->AnnouncementBanner.Get();
    ASSERT_NE(banner, nullptr);
    EXPECT_FLOAT_EQ(banner->transform()->localScale().x, 0.0f);

    struct Case {
        std::string line1, line2;
        float line2Y;
    };
    const std::vector<Case> cases = {{"ボス", "ゴブリンキング", -35}, {"", "ザコを蹴散らして進め！", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line2);
        // No room camera here: the lines still slam in, without shakes.
        banner->show(c.line1, c.line2, true, 0, 1);
        world.Frames(1);
        // An empty line leaves its text as it was; only the second line moves up.
        if (!c.line1.empty()) {
            EXPECT_EQ(banner->Text1->text(), c.line1);
        }
        EXPECT_EQ(banner->Text2->text(), c.line2);
        EXPECT_FLOAT_EQ(banner->Text2->rectTransform()->anchoredPosition().y, c.line2Y);
        // Open after about half a second (game time).
        world.Frames(25);
        EXPECT_TRUE(banner->Running());
        EXPECT_NEAR(banner->Bg->transform()->localScale().y, 1.0f, 1e-3f);
        EXPECT_TRUE(banner->Bg->enabled());
        // Paused, it holds.
        engine::Time::SetTimeScale(0);
        // Far more frames than the 70 that finish the banner below, so one that ran on real time
        // would be gone by now.
        world.Frames(200);
        engine::Time::SetTimeScale(1);
        EXPECT_TRUE(banner->Running());
        EXPECT_TRUE(banner->Bg->enabled());
        // Gone some 2.2 s later.
        world.Frames(70);
        EXPECT_FALSE(banner->Running());
        EXPECT_FALSE(banner->Bg->enabled());
        EXPECT_FALSE(banner->Text2->enabled());
    }
    // A second show while one runs replaces it at once.
    banner->show("レア敵", "スライム", true, 0, 1);
    // Longer than the 26 frames after which the background stood at full height above, so the
    // first banner is fully open when the second arrives.
    world.Frames(30);
    banner->show("ボス", "ゴブリンキング", true, 0, 1);
    world.Frames(1);
    EXPECT_EQ(banner->Text2->text(), "ゴブリンキング");
    // A height under one half after a single frame shows that the opening started over; a banner
    // that only swapped its text would still be at 1.
    EXPECT_LT(banner->Bg->transform()->localScale().y, 0.5f);
}

// ---- skill buttons ----

class HudSkills : public HudWidgets {
protected:
    // Slot 1 of the equipment row holds the Whetstone skill, and slot 2 holds 0, which leaves its
    // button without a skill. The row is added before a test starts the floor.
    HudSkills() {
        GameLogic::Binder::SetSkillSystem(skills);
        auto row = std::make_shared<GameLogic::UserDungeonEquipmentDefs::Data>();
        row->ActiveSkillId1 = static_cast<int32_t>(GameLogic::SkillType::Whetstone);
        row->ActiveSkillId2 = 0;
        world.user->UserDungeonEquipments->AddData(row);
    }
    // The hero is spawned and given the skill before Play, which then keeps this hero. The order
    // matters for the cooldown too: assigning the skill starts one, and the gameplay start inside
    // Play ends it.
    void PlayWithSkills() {
        hero = world.SpawnWithView({0, 0, 0}, hud_test::kHeroKey, true);
        hero.parameter->activeSkills = {{static_cast<int32_t>(GameLogic::SkillType::Whetstone), 1}};
        GameLogic::CmdAssignActiveSkill::ExecuteStatic(hero.get(), static_cast<int>(GameLogic::SkillType::Whetstone));
        Play(1);
    }
    GameLogic::SkillSystem* skills = engine::GameObject::Create("SkillSystem")->AddComponent<GameLogic::SkillSystem>();
};

TEST_F(HudSkills, AClickUsesTheSkillAndTheButtonShowsItsCooldown) {
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(world.user->UserDungeonEquipments, nullptr);
    PlayWithSkills();
    PlayerView::SkillButtonContainer* row = hud->_skillButtonContainer.Get();
    ASSERT_NE(row, nullptr);
    // Slots 1 and 2 of the five (the rest are empty too, but only the first four get buttons).
    EXPECT_EQ(row->NumButtons(), 4);
    PlayerView::SkillHudButton* whetstone = row->ButtonOfSlot(1);
    ASSERT_NE(whetstone, nullptr);
    ASSERT_TRUE(whetstone->SkillInstance().has_value());
    // The gameplay start ended the assignment's cooldown: the skill is ready.
    world.Frames(1);
    ASSERT_FLOAT_EQ(skills->getSkillCooldownTimeRemaining(GameLogic::SkillType::Whetstone), 0.0f);
    EXPECT_FALSE(whetstone->CooldownText->gameObject()->activeSelf());
    EXPECT_TRUE(whetstone->Button->interactable());

    world.Click(whetstone->Button.Get());
    // The skill may take some frames to go off after the click. The loop stops as soon as a
    // cooldown is running, and after 100 frames the assertion below reports the failure.
    for (int i = 0; i < 100 && skills->getSkillCooldownTimeRemaining(GameLogic::SkillType::Whetstone) <= 0; ++i)
        world.Frames(1);
    const float remaining = skills->getSkillCooldownTimeRemaining(GameLogic::SkillType::Whetstone);
    ASSERT_GT(remaining, 0.0f) << "the click did not use the skill";
    world.Frames(1);
    EXPECT_TRUE(whetstone->CooldownText->gameObject()->activeSelf());
    // Reads the remaining time again instead of using the value above, which is a frame old by now
    // and could format differently.
    EXPECT_EQ(whetstone->CooldownText->text(),
              PlayerView::SkillHudButton::CooldownTextOf(
                  skills->getSkillCooldownTimeRemaining(GameLogic::SkillType::Whetstone)));
    EXPECT_TRUE(whetstone->CooldownOverlay->gameObject()->activeSelf());
    // The skill was used only moments ago, so most of the cooldown is left and the overlay covers
    // more than half.
    EXPECT_GT(whetstone->CooldownOverlay->fillAmount(), 0.5f);
    EXPECT_FALSE(whetstone->Button->interactable());

    // A second click while it cools down starts nothing.
    const float before = skills->getSkillCooldownTimeRemaining(GameLogic::SkillType::Whetstone);
    world.Click(whetstone->Button.Get());
    // A restarted cooldown would read higher than before. Equal values are allowed, as the clock
    // need not have moved between the two readings.
    EXPECT_LE(skills->getSkillCooldownTimeRemaining(GameLogic::SkillType::Whetstone), before);
}

TEST_F(HudSkills, AnEmptySlotOpensTheSkillListOnlyInAction) {
    ASSERT_NE(hud, nullptr);
    PlayWithSkills();
    PlayerView::SkillHudButton* empty = hud->_skillButtonContainer->ButtonOfSlot(2);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->SkillInstance().has_value());
    // The refusal is tried first, while the list is still closed. The same click succeeding in
    // ACTION then shows that the state held it back, not a dead button.
    world.dungeon->SetCurrentGameplayState(State::WAITING);
    world.Click(empty->Button.Get());
    SettleMenus();
    EXPECT_FALSE(PlayerView::HudScreenDirectory::IsActive("ReinforcementSkillList"));
    world.dungeon->SetCurrentGameplayState(State::ACTION);
    world.Click(empty->Button.Get());
    SettleMenus();
    EXPECT_TRUE(PlayerView::HudScreenDirectory::IsActive("ReinforcementSkillList"));
}

// ---- the ad box ----

// The rewarded-video controller until the ads are built: it records the box's openings and
// drops a box by flying it to the HUD, as the controller does.
class ScriptedAds final : public AppPlayerView::IAdsSystem, public AppPlayerView::IDungeonAdsController {
public:
    // One object is both the ads system and its controller, so an opening reported through the
    // system ends up in this counter.
    AppPlayerView::IDungeonAdsController* DungeonAdsController() override { return this; }
    void EnableAdsDrop() override {}
    void DisableAdsDrop() override {}
    void OnAdBoxOpen() override { ++openings; }
    // The cast reaches the concrete HUD behind the bound interface; with no HUD bound, the drop
    // does nothing.
    void DropBox() {
        if (auto* hud = dynamic_cast<PlayerView::DungeonHud*>(PlayerView::Binder::DungeonHud()))
            hud->FlyToHudAd({0, 0, 0}, 0.6f);
    }
    int openings = 0;
};

TEST_F(HudWidgets, TheAdBoxAppearsWhenItsFlightLandsAndOpensTheAdControllerOnce) {
    ASSERT_NE(hud, nullptr);
    auto ads = std::make_shared<ScriptedAds>();
    // Bound before the game state event and the floor start, so the controller is in place when
    // the HUD runs through either.
    App::Binder::SetAdsSystem(ads);
    world.bus->GameStateInitialized();
    Play(1);
    PlayerView::UIAdBox* box = hud->AdBox.Get();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->gameObject()->activeSelf());

    ads->DropBox();
    world.Frames(30);
    ASSERT_TRUE(box->gameObject()->activeSelf());

    // With the tools menu open the overlay takes the click (back to MAIN) and the box does not.
    world.Click(hud->_footerMenu->SwitchButton.Get());
    ASSERT_EQ(hud->Fsm()->Current(), DungeonHudState::TOOLS);
    world.Click(box->Button());
    EXPECT_EQ(ads->openings, 0);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    ASSERT_EQ(hud->Fsm()->Current(), DungeonHudState::MAIN);

    world.Click(box->Button());
    EXPECT_EQ(ads->openings, 1);
    // The box hides itself once opened, so one drop gives one opening.
    EXPECT_FALSE(box->gameObject()->activeSelf());
    // The fixture's destructor clears only AppPlayerView::Binder, so this binding in App::Binder
    // is removed here.
    App::Binder::SetAdsSystem(nullptr);
}

// ---- the others menu ----

TEST_F(HudWidgets, TheOthersMenuOpensTheHelpPageWithItsFormat) {
    ASSERT_NE(hud, nullptr);
    Play(1);
    world.Click(hud->_othersMenu->SwitchButton.Get());
    ASSERT_EQ(hud->Fsm()->Current(), DungeonHudState::OTHERS);
    world.Click(hud->_othersMenu->helpButton.Get());
    SettleMenus();
    auto* help = menus->GetMenu<PlayerView::HudPlaceholders::TitleHelpMenu>();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->IsActive());
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing,
    // so the assertion below can report it.
    const auto* format = std::any_cast<PlayerView::WebViewMenuFormat>(&help->Parameter());
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->title, "ヘルプ");
    EXPECT_EQ(format->url, "Webview/Help");
    EXPECT_EQ(format->marginBottom, 100);
    EXPECT_EQ(format->marginTop, 0);
}

TEST_F(HudWidgets, TheOthersMenuOpensTheNoticePage) {
    ASSERT_NE(hud, nullptr);
    Play(1);
    world.Click(hud->_othersMenu->SwitchButton.Get());
    ASSERT_EQ(hud->Fsm()->Current(), DungeonHudState::OTHERS);
    world.Click(hud->_othersMenu->noticeButton.Get());
    SettleMenus();
    EXPECT_TRUE(PlayerView::HudScreenDirectory::IsActive("NoticeWebViewMenu"));
}

// ---- the news ticker ----

class MovingTicker final : public AppPlayerView::ITelopManager {
public:
    void SetTelopData(std::shared_ptr<const Api::TelopData>) override {}
    // The HUD's only input from this ticker; the test flips the flag in place of running text.
    bool isMoveText() const override { return moving; }
    bool moving = false;
};

TEST_F(HudWidgets, TheTopBarMakesRoomWhileTheTickerMoves) {
    ASSERT_NE(hud, nullptr);
    auto ticker = std::make_shared<MovingTicker>();
    AppPlayerView::Binder::SetTelopManager(ticker);
    Play(1);
    world.Frames(2);
    EXPECT_FALSE(hud->_showTelop);
    ticker->moving = true;
    world.Frames(1);
    EXPECT_TRUE(hud->_showTelop);
    // With game time stopped, the bar must still reach its lowered place within 20 frames, so the
    // slide runs on real time.
    engine::Time::SetTimeScale(0);
    world.Frames(20);
    engine::Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(hud->_upper->anchoredPosition().y, hud->_telopTopY);
    // Closing it is the ticker's event, not the moving flag's.
    ticker->moving = false;
    world.Frames(2);
    EXPECT_TRUE(hud->_showTelop);
    // The flag is already false here, so no moving ticker can push the bar down again during the
    // frames that follow.
    hud->CloseTelop();
    world.Frames(20);
    EXPECT_FLOAT_EQ(hud->_upper->anchoredPosition().y, hud->_normalTopY);
}

} // namespace
