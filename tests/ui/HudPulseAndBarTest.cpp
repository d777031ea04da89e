/*
 * Steps a UI fixture frame by frame and checks echo pulses, a pulse group and an animated progress
 * bar through the state they expose. The pulse tests attach a pulse to a target graphic and read
 * its list of copies to see which run and which are visible. The bar tests share one bar and one
 * counting callback, which tells a finished animation from one that jumped or was replaced. A time
 * scale of zero separates real time from game time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/widgets/Slider.h"
#include "support/UiFixture.h"
#include "ui/hud_widgets/AnimatedProgressBar.h"
#include "ui/hud_widgets/PulseGroup.h"

using engine::GameObject;
using PlayerView::AnimatedProgressBar;
using PlayerView::PulsatingGraphic;
using PlayerView::PulseGroup;
using PlayerView::ScalePulse;

namespace {

struct PulseTest : ::testing::Test, UiFixture {
    engine::Image* coin = AddImage("coin", {100, 0}, {80, 80});

    // Fields set before the component wakes, as a template does.
    PulsatingGraphic* Pulse(engine::Graphic* target, bool playOnAwake, bool looping) {
        GameObject* holder = Widget("pulse", {0, 0}, {10, 10});
        // An inactive holder keeps the new component asleep; activating it at the end wakes it
        // with its fields in place, which a pulse that plays on awake depends on.
        holder->SetActive(false);
        auto* p = holder->AddComponent<PulsatingGraphic>();
        if (auto* image = dynamic_cast<engine::Image*>(target)) p->TargetImage = image;
        if (auto* text = dynamic_cast<engine::Text*>(target)) p->TargetText = text;
        p->PLAY_ON_AWAKE = playOnAwake;
        p->LOOPING = looping;
        holder->SetActive(true);
        return p;
    }
    static int Busy(const PulsatingGraphic* p) {
        int n = 0;
        for (const auto& d : p->Duplicates()) n += d.Enabled ? 1 : 0;
        return n;
    }
    // Stricter than Busy: the copy's image must exist, be enabled and sit on an object active up
    // to the root. The null check comes first, so a copy without an image counts as zero.
    static int Shown(const PulsatingGraphic* p) {
        int n = 0;
        for (const auto& d : p->Duplicates()) n += d.Image && d.Image->enabled() && d.Go->activeInHierarchy() ? 1 : 0;
        return n;
    }
};

TEST_F(PulseTest, ThreeCopiesDrawnRightBehindTheTargetThatNeitherTakeNorBlockTouches) {
    int clicks = 0;
    coin->gameObject()->AddComponent<engine::Button>()->onClick().AddListener([&] { ++clicks; });
    PulsatingGraphic* p = Pulse(coin, false, false);
    ASSERT_EQ(p->Duplicates().size(), 3u);
    // Read after the copies exist, because siblings inserted before the coin shift its index. A
    // lower index is drawn earlier and so lies behind.
    const int coinIndex = coin->transform()->GetSiblingIndex();
    for (const auto& d : p->Duplicates()) {
        EXPECT_EQ(d.Go->name(), "coin-duplicate");
        EXPECT_EQ(d.Go->layer(), PulsatingGraphic::UI_LAYER);
        EXPECT_EQ(d.Go->transform()->parent(), coin->transform()->parent());
        EXPECT_LT(d.Go->transform()->GetSiblingIndex(), coinIndex + 0);
        EXPECT_EQ(d.Tm->sizeDelta(), coin->rectTransform()->sizeDelta());
        EXPECT_FALSE(d.Cg->blocksRaycasts());
        EXPECT_FALSE(d.Go->activeSelf());
    }
    p->Play();
    Frame(20); // an echo grows over the coin
    Click(coin);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PulseTest, FourPlaysStartThreeEchoesAndANonLoopingEchoRunsOneCycle) {
    PulsatingGraphic* p = Pulse(coin, false, false);
    Frame(5);
    EXPECT_EQ(Shown(p), 0);
    // The plays fall at frames 0, 6, 12 and 18. A cycle takes about 1.7 s, so at frames of 1/30 s
    // no copy is free again by the fourth play, which starts nothing.
    for (int i = 0; i < 4; ++i) {
        p->Play();
        Frame(6);
    }
    EXPECT_EQ(Busy(p), 3);
    Frame(15);
    EXPECT_EQ(Shown(p), 3);
    const auto& first = p->Duplicates()[0];
    EXPECT_GT(first.Go->transform()->localScale().x, 1.0f);
    EXPECT_LT(first.Cg->alpha(), 1.0f);
    Frame(60); // 1.5 s growth and fade plus 0.2 s, paused game or not
    EXPECT_EQ(Busy(p), 0);
    EXPECT_EQ(Shown(p), 0);
    EXPECT_FLOAT_EQ(first.Cg->alpha(), 0);
}

TEST_F(PulseTest, ALoopingEchoThatPlaysOnAwakePulsesByItselfAndTextCopiesTakeTheShadow) {
    engine::Text* label = AddText("label", "x2", {-100, 0});
    auto* shadow = label->gameObject()->AddComponent<engine::Shadow>();
    shadow->SetEffectDistance({3, -3});
    label->SetFontSize(40);
    PulsatingGraphic* p = Pulse(label, true, true);
    engine.SetTimeScale(0); // the pulse runs on real time; its idle wait is game time, so it
    Frame(3);               // only restarts once the game goes on
    const auto& d = p->Duplicates()[0];
    ASSERT_TRUE(d.Text);
    EXPECT_TRUE(d.Text->enabled());
    EXPECT_EQ(d.Text->text(), "x2");
    EXPECT_EQ(d.Text->fontSize(), 40);
    ASSERT_NE(d.Go->GetComponent<engine::Shadow>(), nullptr);
    EXPECT_EQ(d.Go->GetComponent<engine::Shadow>()->effectDistance(), (engine::Vector2{3, -3}));
    engine.SetTimeScale(1);
    int cycles = 0;
    // Starting at full alpha keeps the first frame from counting as a restart. A fade lowers alpha
    // in small steps, so a rise of more than 0.5 between two frames stands out.
    float last = 1;
    for (int i = 0; i < 200; ++i) {
        Frame();
        const float alpha = d.Cg->alpha();
        if (alpha > last + 0.5f) ++cycles; // back to full: a new cycle
        last = alpha;
    }
    EXPECT_GE(cycles, 2);
}

TEST_F(PulseTest, AGroupPlaysItsEchoesAndBounces) {
    PulsatingGraphic* p = Pulse(coin, false, false);
    GameObject* holder = Widget("bounce", {0, 0}, {10, 10});
    holder->SetActive(false);
    auto* bounce = holder->AddComponent<ScalePulse>();
    bounce->TargetRectTm = coin->rectTransform();
    bounce->PLAY_ON_AWAKE = false;
    holder->SetActive(true);
    auto* group = Widget("group")->AddComponent<PulseGroup>();
    // The lists are assigned after the group was added, so Play has to read them when it is
    // called.
    group->_PulseGraphics = {p};
    group->_ScalePulses = {bounce};
    Frame(3);
    group->Play();
    EXPECT_EQ(Busy(p), 1);
    EXPECT_TRUE(bounce->Enabled());
}

struct BarTest : ::testing::Test, UiFixture {
    GameObject* go = Widget("bar", {0, 0}, {400, 40});
    engine::Slider* slider = go->AddComponent<engine::Slider>();
    AnimatedProgressBar* bar = go->AddComponent<AnimatedProgressBar>();
    int completions = 0;
    AnimatedProgressBar::AnimationComplete done = [this](AnimatedProgressBar& b) {
        EXPECT_EQ(&b, bar);
        ++completions;
    };
};

TEST_F(BarTest, GlidesOnRealTimeAfterItsDelayAndCallsBackWithTheBar) {
    bar->setNormalizedValue(0.2f);
    engine.SetTimeScale(0);
    // No start value is given, so the glide begins at the current 0.2. At 1/30 s a frame, 14
    // frames make 0.47 s, of which 0.27 s lie past the delay, putting the linear glide near 0.52;
    // after 24 frames it is over.
    bar->animateToNormalizedValue(0.8f, 0.5f, Easing::Function::LINEAR, done, 0.2f);
    EXPECT_TRUE(bar->Animating());
    Frame(6);
    EXPECT_FLOAT_EQ(bar->getNormalizedValue(), 0.2f);
    Frame(8);
    EXPECT_GT(bar->getNormalizedValue(), 0.3f);
    EXPECT_LT(bar->getNormalizedValue(), 0.8f);
    Frame(10);
    EXPECT_FLOAT_EQ(bar->getNormalizedValue(), 0.8f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(bar->Animating());
    bar->animateToNormalizedValue(0, 1, 0, std::nullopt, done); // no time: ends at once
    // No frame is stepped in between, so the value and the callback must both be settled before
    // the call returns.
    EXPECT_FLOAT_EQ(bar->getNormalizedValue(), 1);
    EXPECT_EQ(completions, 2);
}

TEST_F(BarTest, AnInactiveBarJumpsWithoutItsCallbackAndANewRequestReplacesTheOld) {
    go->SetActive(false);
    bar->animateToNormalizedValue(0.1f, 0.7f, 1, std::nullopt, done, 0);
    EXPECT_FLOAT_EQ(bar->getNormalizedValue(), 0.7f);
    EXPECT_EQ(completions, 0);
    go->SetActive(true);
    bar->animateToNormalizedValue(0, 1, 1, std::nullopt, done, 0);
    Frame(5);
    // Setting a value drops the one-second animation. The 40 frames that follow would be enough to
    // finish it, so the unchanged value and the missing callback show that it is gone.
    bar->setNormalizedValue(0.4f);
    Frame(40);
    EXPECT_FLOAT_EQ(bar->getNormalizedValue(), 0.4f);
    EXPECT_EQ(completions, 0);
}

} // namespace
