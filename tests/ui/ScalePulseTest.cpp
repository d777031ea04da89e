/*
 * Runs a scale bounce in steps of 1/30 s and checks the icon's scale at its peak and at rest. The
 * component sits on a parent object and scales a child, and the tests observe that child alone.
 * They cover a paused game, an inactive object and a stop in the middle of a bounce.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/hud_widgets/ScalePulse.h"

using engine::GameObject;
using engine::RectTransform;
using PlayerView::ScalePulse;

namespace {

struct ScalePulseTest : ::testing::Test {
    engine::Engine engine;
    GameObject* go = GameObject::Create("coin counter");
    RectTransform* icon = GameObject::Create("icon", go->transform())->AddComponent<RectTransform>();

    ScalePulse* Add(bool playOnAwake, bool looping) {
        // Template fields are set before the component wakes, as a template's factory does.
        go->SetActive(false);
        auto* pulse = go->AddComponent<ScalePulse>();
        pulse->TargetRectTm = icon;
        pulse->PLAY_ON_AWAKE = playOnAwake;
        pulse->LOOPING = looping;
        go->SetActive(true);
        return pulse;
    }
    float Scale() const { return icon->transform()->localScale().x; }
    // The largest scale seen over `seconds` of frames of 1/30 s.
    float Peak(double seconds) {
        float peak = 0;
        // Adding 0.5 before the cast rounds to the nearest frame count, so a product such as 0.8 *
        // 30 cannot lose a frame to floating-point error.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) {
            engine.Step(1.0 / 30);
            peak = std::max(peak, Scale());
        }
        return peak;
    }
};

TEST_F(ScalePulseTest, ABounceGrowsAndShrinksOnRealTimeWhileTheGameIsPaused) {
    Add(true, false);
    engine.SetTimeScale(0);
    EXPECT_NEAR(Peak(0.8), 1.3f, 0.01f);
    Peak(0.9);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    EXPECT_NEAR(Peak(2), 1.0f, 1e-4f); // not looping: one bounce
}

TEST_F(ScalePulseTest, PlayOnAnInactiveObjectDoesNothingAndStopLetsTheBounceFinish) {
    ScalePulse* pulse = Add(false, true);
    EXPECT_NEAR(Peak(1), 1.0f, 1e-4f);
    go->SetActive(false);
    pulse->Play();
    EXPECT_FALSE(pulse->Enabled());
    go->SetActive(true);
    pulse->Play();
    // Ten frames bring the looping bounce partway up. The peak above 1.25 after Stop shows that
    // the bounce still completes, and the quiet three seconds at the end show that the loop does
    // not start another.
    engine.StepFrames(10, 1.0 / 30);
    pulse->Stop();
    EXPECT_GT(Peak(1.5), 1.25f);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
    EXPECT_NEAR(Peak(3), 1.0f, 1e-4f); // no new bounce
}

} // namespace
