/*
 * Steps particle effects through frames of 0.1 s and checks two separate states: playing, which
 * ends with the duration or a Stop, and alive, which lasts until the emitted particles have lived
 * out their lifetime as well. Effects come from one helper that adds the component to a new
 * object; the component starts playing without a Play call. Hiding the object, or clearing after a
 * stop, ends the particles at once.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/view/Camera.h"

using namespace engine;

namespace {

ParticleSystem* MakeEffect(float duration, float lifetime, bool loop) {
    auto* p = GameObject::Create("effect")->AddComponent<ParticleSystem>();
    p->SetDuration(duration);
    p->SetStartLifetime(lifetime);
    p->SetLoop(loop);
    return p;
}

// A run of its duration, then its particles' lifetime: alive until both are over.
TEST(ParticleSystems, AOneShotEffectLivesItsDurationAndThenItsParticlesLifetime) {
    Engine engine;
    ParticleSystem* p = MakeEffect(1.0f, 0.5f, false);
    EXPECT_TRUE(p->isPlaying()) << "plays as it is shown";
    engine.StepFrames(9, 0.1);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_NEAR(p->time(), 0.9f, 1e-4f);
    // 1.1 s in total: past the 1 s duration, but the last particles have until about 1.5 s.
    engine.StepFrames(2, 0.1);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->IsAlive()) << "the last particles live on";
    engine.StepFrames(5, 0.1);
    EXPECT_FALSE(p->IsAlive());

    p->Play();
    EXPECT_TRUE(p->IsAlive());
    EXPECT_EQ(p->time(), 0.0f) << "played again from the start";
}

TEST(ParticleSystems, ALoopingEffectPlaysUntilStoppedAndClearRemovesWhatItEmitted) {
    Engine engine;
    ParticleSystem* p = MakeEffect(1.0f, 2.0f, true);
    engine.StepFrames(25, 0.1);
    EXPECT_TRUE(p->isPlaying());
    // 25 frames make 2.5 s, which is two whole runs of 1 s and 0.5 s of the third.
    EXPECT_NEAR(p->time(), 0.5f, 1e-3f);
    p->Stop();
    EXPECT_TRUE(p->IsAlive());
    engine.StepFrames(5, 0.1);
    EXPECT_TRUE(p->IsAlive());
    // 0.5 s after the stop, particles with a 2 s lifetime are still there, so it is Clear that
    // removes them.
    p->Clear();
    EXPECT_FALSE(p->IsAlive());

    // Stopped before it emitted anything: nothing lives on.
    ParticleSystem* fresh = MakeEffect(1.0f, 2.0f, true);
    fresh->Stop();
    EXPECT_FALSE(fresh->IsAlive());
}

TEST(ParticleSystems, HidingAnEffectEndsItAndShowingItPlaysItAgain) {
    Engine engine;
    ParticleSystem* p = MakeEffect(3.0f, 2.0f, false);
    auto* art = p->gameObject()->AddComponent<Renderer>();
    GameObject* eye = GameObject::Create("eye");
    eye->transform()->SetPosition({0, 0, -10});
    // The camera stands 10 units behind the effect along z, so the renderer is in view.
    eye->AddComponent<Camera>();
    engine.StepFrames(5, 0.1);
    EXPECT_TRUE(art->isVisible());
    p->gameObject()->SetActive(false);
    EXPECT_FALSE(p->IsAlive());
    EXPECT_FALSE(art->isVisible());
    p->gameObject()->SetActive(true);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->time(), 0.0f);
    EXPECT_TRUE(art->isVisible());
    art->SetEnabled(false);
    EXPECT_FALSE(art->isVisible());
}

TEST(ParticleSystems, BadTimesCountAsNone) {
    Engine engine;
    // A negative duration and a NaN lifetime both read back as 0.
    ParticleSystem* p = MakeEffect(-1.0f, NAN, true);
    EXPECT_EQ(p->duration(), 0.0f);
    EXPECT_EQ(p->startLifetime(), 0.0f);
    engine.StepFrames(3, 0.1); // a looping effect of no duration plays on until stopped
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->time(), 0.0f);
    p->Stop();
    EXPECT_FALSE(p->IsAlive()) << "particles of no lifetime leave with it";

    // Without the loop the same effect ends at once.
    ParticleSystem* once = MakeEffect(0.0f, 0.0f, false);
    engine.StepFrames(1, 0.1);
    EXPECT_FALSE(once->IsAlive());
}

} // namespace
