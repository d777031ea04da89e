// One frame of 40 character animators: each advances its layers and, like the character
// animators, keeps an idle timer and switches between "Run" and "Idle" twice a second by a
// cross-fade to the state's hash with a speed write. The peer is the same frame without the
// animators (the logic and the frame loop alone).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "SummaryReporter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/media/MediaAssets.h"

namespace {

constexpr int kAnimators = 40;

// The idle-and-run logic: every 15 frames the character stops or starts moving.
class RunIdleLogic final : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    int phase = 0;
    std::string current;
    int32_t runHash = engine::Animator::StringToHash("Base Layer.Run");
    int32_t idleHash = engine::Animator::StringToHash("Base Layer.Idle");

protected:
    void Update() override {
        const bool moving = (++phase / 15) % 2 == 1;
        const char* want = moving ? "Run" : "Idle";
        if (current == want || !animator) return;
        current = want;
        animator->CrossFadeInFixedTime(moving ? runHash : idleHash, 0.1f);
        animator->SetSpeed(moving ? 0.6666667f / 0.2f : 1.0f);
    }
};

struct Crowd {
    engine::Engine engine;
    explicit Crowd(bool withAnimators) {
        const char* kinds[] = {"Tobble", "GoblinBlue", "GoblinRed", "GoblinBoss", "BugNormal", "BugRed", "BugBlue"};
        for (int i = 0; i < kAnimators; ++i) {
            auto* go = engine::GameObject::Create("character");
            auto* logic = go->AddComponent<RunIdleLogic>();
            logic->phase = i; // spread the changes over the frames
            if (!withAnimators) continue;
            logic->animator = go->AddComponent<engine::Animator>();
            logic->animator->SetRuntimeAnimatorController(
                engine::MediaAssets::LoadAnimatorController(std::string("Animations/Character/") + kinds[i % 7]));
        }
        engine.StepFrames(30, 1.0 / 30);
    }
};

void BM_FortyAnimatorsFrame(benchmark::State& state) {
    Crowd crowd(true);
    for (auto _ : state) crowd.engine.Step(1.0 / 30);
}
BENCHMARK(BM_FortyAnimatorsFrame)->Unit(benchmark::kMicrosecond);

void BM_SameFrameWithoutAnimatorsPeer(benchmark::State& state) {
    Crowd crowd(false);
    for (auto _ : state) crowd.engine.Step(1.0 / 30);
}
BENCHMARK(BM_SameFrameWithoutAnimatorsPeer)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double us = reporter.Us("BM_FortyAnimatorsFrame");
    const double peer = reporter.Us("BM_SameFrameWithoutAnimatorsPeer");
    std::printf(
        "summary: %d animators changing state twice a second, one frame: %.2f us (target <= 50 us) %s; "
        "without the animators %.2f us, so the animators take %.2f us\n",
        kAnimators, us, us <= 50 ? "ok" : "OVER", peer, us - peer);
    return 0;
}
