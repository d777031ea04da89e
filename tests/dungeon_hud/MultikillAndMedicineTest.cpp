/*
 * Checks two HUD widgets on a bare UI fixture: the multikill banner and the recovery medicine's
 * cool time slider. The banner tests build a small widget tree, push the banner through its states
 * by showing kills and stepping frames, and read back its state, pictures, texts and alpha. The
 * medicine tests check the rounding of the cool time on its own first, then the whole way from a
 * pointer press on the slider to the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon_view/hud/widgets/FloaterText.h"
#include "dungeon_view/hud/widgets/RecoveryMedicineUI.h"
#include "engine/ui/core/CanvasGroup.h"
#include "support/UiFixture.h"

namespace {

using PlayerView::FloaterText;
using State = FloaterText::FSMStates;

class MultikillBannerTest : public ::testing::Test {
protected:
    UiFixture ui;
    FloaterText* banner = nullptr;
    engine::CanvasGroup* group = nullptr;
    std::vector<engine::GameObject*> pictures;

    // The banner's references are filled in before it enters PREWARM, and the single frame
    // afterwards takes it to END_PREWARM, the state in which each test begins.
    void SetUp() override {
        engine::GameObject* root = ui.Widget("FloaterText", {}, {600, 200});
        group = root->AddComponent<engine::CanvasGroup>();
        engine::Text* kills = ui.AddText("Kills", "", {}, {400, 60}, root);
        engine::Text* coins = ui.AddText("Coins", "", {0, -60}, {200, 60}, root);
        for (int i = 0; i < 5; ++i) pictures.push_back(ui.Widget("Grade" + std::to_string(i), {}, {50, 50}, root));
        banner = root->AddComponent<FloaterText>();
        banner->CanvasGroup = group;
        banner->KillCountText = kills;
        banner->ResourceAmount = coins;
        for (auto* p : pictures) banner->Multikill.emplace_back(p);
        banner->ChangeState(State::PREWARM);
        ui.Frame();
    }
    // Gives the index of the active grade picture, or -1 when none is active. With several active,
    // the highest index wins.
    int ShownPicture() const {
        int shown = -1;
        for (size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i]->activeSelf()) shown = static_cast<int>(i);
        return shown;
    }
    // The fixture runs at 30 frames a second, and the added half rounds to the nearest frame: 2.1
    // s gives 63 frames, 2.6 s gives 78.
    void Seconds(double s) { ui.Frame(static_cast<int>(s * 30 + 0.5)); }
};

TEST_F(MultikillBannerTest, PrewarmShowsEveryPictureForOneFrameThenWaitsHidden) {
    EXPECT_EQ(banner->CurrentState(), State::END_PREWARM);
    EXPECT_EQ(ShownPicture(), -1);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FALSE(banner->IsVisible());
}

TEST_F(MultikillBannerTest, GradePictureFollowsTheThresholds) {
    // Five kills earn the first picture and nine the last, which larger counts keep: 12 kills
    // still give index 4. Three kills are below the first threshold and show none.
    const std::vector<std::pair<int, int>> cases = {{5, 0}, {6, 1}, {8, 3}, {9, 4}, {12, 4}, {3, -1}};
    for (auto [kills, picture] : cases) {
        banner->ChangeState(State::WAITING);
        banner->ShowOrRefreshMultikill(kills, 10);
        EXPECT_EQ(ShownPicture(), picture) << kills << " kills";
        // Leaving the shown state between cases keeps one case's kill count from holding back the
        // next, smaller one.
        banner->ChangeState(State::END_PREWARM);
    }
}

TEST_F(MultikillBannerTest, TextsShowKillsAndCoinsRoundedDown) {
    // Shown straight from END_PREWARM, without passing through WAITING first.
    banner->ShowOrRefreshMultikill(7, 12.9);
    EXPECT_EQ(banner->KillCountText->text(), "7体まとめて撃破!!");
    EXPECT_EQ(banner->ResourceAmount->text(), "×12");
    EXPECT_FLOAT_EQ(group->alpha(), 1);
}

TEST_F(MultikillBannerTest, SmallerMultikillWaitsUntilTheFadeHasStarted) {
    banner->ShowOrRefreshMultikill(7, 10);
    ui.Frame(10);
    EXPECT_EQ(banner->CurrentState(), State::ACTIVE);
    // While the banner is ACTIVE with 7 kills, a count of 5 is dropped and not queued: it has to
    // be sent again below, once the fade has begun.
    banner->ShowOrRefreshMultikill(5, 10);
    EXPECT_EQ(banner->VisibleKillCount(), 7);
    Seconds(2.1);
    EXPECT_EQ(banner->CurrentState(), State::DEACTIVATE);
    ui.Frame();
    banner->ShowOrRefreshMultikill(5, 10);
    EXPECT_EQ(banner->VisibleKillCount(), 5);
    EXPECT_EQ(banner->CurrentState(), State::ACTIVATE);
}

TEST_F(MultikillBannerTest, StayAndFadeFreezeWhilePausedAndEndInWaiting) {
    banner->ShowOrRefreshMultikill(6, 10);
    ui.Frame(10);
    ui.engine.SetTimeScale(0);
    // 150 frames pass here, far more than the stay lasts, so the banner can still be ACTIVE only
    // if its timer follows the scaled time.
    Seconds(5);
    EXPECT_EQ(banner->CurrentState(), State::ACTIVE);
    ui.engine.SetTimeScale(1);
    Seconds(2.6);
    EXPECT_EQ(banner->CurrentState(), State::WAITING);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_EQ(banner->VisibleKillCount(), 0);
}

TEST_F(MultikillBannerTest, WithoutPicturesNothingIsShownAndNothingBreaks) {
    // This empties the banner's own list; the fixture's pictures remain, so ShownPicture still has
    // objects to look at.
    banner->Multikill.clear();
    banner->ShowOrRefreshMultikill(9, 10);
    EXPECT_EQ(ShownPicture(), -1);
    EXPECT_EQ(banner->CurrentState(), State::ACTIVATE);
}

// The float 0.7f is slightly below 0.7. Times 10 it rounds to exactly 7 in single precision, but
// in double precision it would stay at 6.9999999 and be cut to 6.9. Values in between are cut, not
// rounded: 0.999 gives 9.99 and then 9.9. Whole seconds are written without a decimal.
TEST(RecoveryMedicineCoolTime, TenthsAreCutInSinglePrecision) {
    struct Case {
        float value;
        float seconds;
        const char* text;
    };
    const std::vector<Case> cases = {
        {0.37f, 3.7f, "クールタイム3.7秒"}, {0.999f, 9.9f, "クールタイム9.9秒"}, {0.7f, 7.0f, "クールタイム7秒"},
        {0.9f, 9.0f, "クールタイム9秒"},    {0.5f, 5.0f, "クールタイム5秒"},     {0.0f, 0.0f, "クールタイム0秒"},
        {1.0f, 10.0f, "クールタイム10秒"},
    };
    for (const Case& c : cases) {
        const float s = PlayerView::RecoveryMedicineUI::CoolTimeOf(10.0f, c.value);
        EXPECT_FLOAT_EQ(s, c.seconds) << c.value;
        EXPECT_EQ(PlayerView::RecoveryMedicineUI::CoolTimeTextOf(s), c.text) << c.value;
    }
}

TEST(RecoveryMedicineCoolTime, DraggingTheSliderUpdatesTheText) {
    UiFixture ui;
    engine::GameObject* panel = ui.Widget("Medicine", {0, 0}, {600, 300});
    engine::GameObject* sliderGo = ui.Widget("Slider", {0, 0}, {500, 40}, panel);
    auto* slider = sliderGo->AddComponent<engine::Slider>();
    engine::GameObject* fill = ui.Widget("Fill", {}, {500, 40}, sliderGo);
    fill->AddComponent<engine::Image>();
    slider->SetFillRect(fill->GetComponent<engine::RectTransform>());
    engine::Text* text = ui.AddText("CoolTime", "", {0, 80}, {400, 40}, panel);
    // The panel is inactive while the component is added, so that the slider and the text are
    // already assigned when it first becomes active.
    panel->SetActive(false);
    auto* medicine = panel->AddComponent<PlayerView::RecoveryMedicineUI>();
    medicine->CoolTimeSlider = slider;
    medicine->CoolTimeText = text;
    panel->SetActive(true);
    medicine->Init();
    EXPECT_EQ(text->text(), "クールタイム5秒");
    // A press at the slider's right end moves it to its maximum.
    const engine::Vector2 c = ui.CenterOf(sliderGo);
    // The slider is 500 wide, so 249 from its centre is just inside the right edge at 250; a press
    // beyond the edge would miss it.
    ui.ClickAt({c.x + 249, c.y});
    EXPECT_GT(medicine->SliderValue(), 0.9f);
    // The expected text comes from the widget's own cool time, so the check does not depend on the
    // exact value under the pointer.
    EXPECT_EQ(text->text(), PlayerView::RecoveryMedicineUI::CoolTimeTextOf(medicine->CoolTime()));
}

} // namespace
