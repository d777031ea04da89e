// Per-frame cost of advancing 10,000 tween tasks (each the head of its object's transform
// animation queue), 10,000 manual timers, 10,000 endless float tweens of the tween service and
// 10,000 reactive intervals. Targets: <= 1 ms, <= 0.1 ms, <= 1 ms and <= 1 ms per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/reactive/Timers.h"
#include "foundation/state_and_time/ManualTimer.h"
#include "foundation/tweens_and_curves/TweenService.h"
#include "foundation/tweens_and_curves/TransformAnimation.h"

using namespace engine;

namespace {

// Measures tween and timer updates twice over: first as registered benchmarks, then in a plain
// timed summary that builds its own scenes and takes nothing from the benchmark results. Two scene
// structs fill a fresh engine, one with kCount animation queues, the other with kCount service
// tweens and kCount intervals, and step it once before any timing. The work does not dry up:
// queues refill from their end callbacks, timers are reset when they run out, and tweens and
// intervals repeat.
constexpr int kCount = 10000;
constexpr double kFrame = 1.0 / 30.0;

// The engine is declared first, so it exists before the constructor creates objects and is
// destroyed after the pointer list. The list holds plain pointers and frees nothing, so its
// entries are for use only while the scene lives.
struct TweenScene {
    Engine engine;
    std::vector<App::TransformAnimation*> queues;

    TweenScene() {
        queues.reserve(kCount);
        for (int i = 0; i < kCount; ++i) {
            GameObject* go = GameObject::Create("tween");
            auto* anim = go->AddComponent<App::TransformAnimation>();
            queues.push_back(anim);
            Queue(anim, i);
        }
        engine.Step(kFrame); // start hooks
    }
    // A looping pair of moves per object, re-queued from the end callback so that every
    // frame advances kCount running tasks.
    static void Queue(App::TransformAnimation* anim, int i) {
        // The counter picks both curve and target, so neighbouring objects differ: i = 20 gives
        // easing 20 and x = 6, and the follow-up task with i = 21 gives easing 0 and x = 0.
        const Easing::Function easing = static_cast<Easing::Function>(i % 21);
        auto task = std::make_shared<App::TransformAnimationTask>(anim->transform(), 1.0f, 0.0f,
                                                                  TimeUtil::DeltaTimeType::DELTA_TIME);
        task->translate({float(i % 7), 1, 2}, true, easing);
        task->scale({1.5f, 1.5f, 1.5f}, true, easing);
        // The callback holds only the counter, by value, and gets the animation as its argument,
        // so it stays valid after this call returns. Without the new task the queue would run
        // empty and later frames would time idle ticks.
        task->SetEndCallback([i](App::TransformAnimation& a) { Queue(&a, i + 1); });
        anim->addTask(std::move(task));
    }
};

// Calls tick directly and does not step the engine inside the loop, so the time holds the queues'
// work alone.
void BM_TweenTasksTick(benchmark::State& state) {
    TweenScene scene;
    for (auto _ : state)
        for (App::TransformAnimation* a : scene.queues) a->tick();
    state.SetItemsProcessed(state.iterations() * kCount);
    // Rate and invert together turn the iteration count into seconds per iteration: 2,000
    // iterations in 1 s of CPU time are 2,000 per second, inverted to 0.0005 s a frame.
    state.counters["time_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenTasksTick)->Unit(benchmark::kMicrosecond);

// The same tasks advanced by the engine's frame (their component updates), frame overhead
// included.
void BM_TweenTasksEngineFrame(benchmark::State& state) {
    TweenScene scene;
    for (auto _ : state) scene.engine.Step(kFrame);
    state.SetItemsProcessed(state.iterations() * kCount);
    state.counters["time_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenTasksEngineFrame)->Unit(benchmark::kMicrosecond);

void BM_ManualTimersTick(benchmark::State& state) {
    std::vector<ManualTimer> timers;
    timers.reserve(kCount);
    // Durations run from 0.5 to 1.499 in steps of 0.001, ten timers to a duration, so the resets
    // spread over many frames instead of falling together.
    for (int i = 0; i < kCount; ++i) timers.emplace_back(0.5f + 0.001f * static_cast<float>(i % 1000));
    const float dt = static_cast<float>(kFrame);
    int ranOut = 0;
    for (auto _ : state) {
        for (ManualTimer& t : timers)
            if (t.tick(dt)) {
                ++ranOut;
                t.reset();
            }
        // The count and the timers must look used to the compiler, or it could drop ticks whose
        // results nothing reads.
        benchmark::DoNotOptimize(ranOut);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
    state.counters["time_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ManualTimersTick)->Unit(benchmark::kMicrosecond);

// Endless back-and-forth float tweens and repeating intervals, advanced by their services'
// per-frame updates.
struct ServiceScene {
    Engine engine;
    std::vector<float> values = std::vector<float>(kCount, 0.0f);
    int64_t calls = 0;

    ServiceScene() {
        App::TweenService& tweens = *App::TweenService::Instance();
        for (int i = 0; i < kCount; ++i) {
            float* v = &values[static_cast<size_t>(i)];
            // Tween durations go from 0.5 to 0.599 and interval periods from 50 to 99, which keeps
            // the turns and the calls from all landing in one frame.
            tweens.Float([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.001f * float(i % 100))
                .SetEase(static_cast<Easing::Function>(i % 21))
                .SetLoops(-1, App::TweenLoopType::Yoyo);
            Reactive::Timers::Interval(50 + i % 50, nullptr, [this](int64_t) { ++calls; });
        }
        engine.Step(kFrame); // start hooks
    }
};

// The scene also holds the intervals, but the loop ticks the tween service only.
void BM_TweenServiceFrame(benchmark::State& state) {
    ServiceScene scene;
    App::TweenService& tweens = *App::TweenService::Instance();
    for (auto _ : state) tweens.Tick();
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_TweenServiceFrame)->Unit(benchmark::kMicrosecond);

void BM_ReactiveIntervalsFrame(benchmark::State& state) {
    ServiceScene scene;
    Reactive::Timers& timers = *Reactive::Timers::Instance();
    for (auto _ : state) timers.Tick();
    benchmark::DoNotOptimize(scene.calls);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_ReactiveIntervalsFrame)->Unit(benchmark::kMicrosecond);

// A plain timed summary, printed after the benchmark tables: the calling thread's CPU time
// per frame (a loaded machine's preemption is not the frame's cost) and the wall time.
struct PerFrame {
    double cpuMs = 0, wallMs = 0;
};

// Seconds and nanoseconds are joined into one figure: 2 s and 500,000,000 ns give 2.5. Callers use
// the difference of two readings taken on the same thread.
double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Gives the mean over the run, so one slow frame is spread over all of them. The frame count must
// be above zero, as both figures are divided by it. 300 frames that use 0.15 s of CPU time give
// 0.15 * 1000 / 300 = 0.5 ms.
template <class F> PerFrame MsPerFrame(int frames, F&& frame) {
    const double cpuBegin = ThreadCpuSeconds();
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) frame();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
    return {(ThreadCpuSeconds() - cpuBegin) * 1000.0 / frames, spent.count() / frames};
}

void PrintSummary() {
    PerFrame tweens, frame, timersMs;
    {
        // The enclosing block ends this scene and its engine before the service scene further down
        // creates another.
        TweenScene scene;
        tweens = MsPerFrame(300, [&] {
            for (App::TransformAnimation* a : scene.queues) a->tick();
        });
        frame = MsPerFrame(300, [&] { scene.engine.Step(kFrame); });
    }
    // All timers share one duration here, so they run out together, about every 30th frame; 3,000
    // frames average over some 100 such bursts.
    std::vector<ManualTimer> timers(kCount, ManualTimer(1.0f));
    int ranOut = 0;
    timersMs = MsPerFrame(3000, [&] {
        for (ManualTimer& t : timers)
            if (t.tick(1.0f / 30.0f)) {
                ++ranOut;
                t.reset();
            }
    });
    benchmark::DoNotOptimize(ranOut);
    PerFrame serviceTweens, intervals;
    {
        ServiceScene scene;
        serviceTweens = MsPerFrame(300, [] { App::TweenService::Instance()->Tick(); });
        intervals = MsPerFrame(300, [] { Reactive::Timers::Instance()->Tick(); });
    }
    std::printf(
        "summary (CPU ms per frame, wall in brackets): %d tween tasks %.3f [%.3f] (target <= 1 ms; whole "
        "engine frame %.3f [%.3f]); %d timers %.4f [%.4f] (target <= 0.1 ms)\n",
        kCount, tweens.cpuMs, tweens.wallMs, frame.cpuMs, frame.wallMs, kCount, timersMs.cpuMs, timersMs.wallMs);
    std::printf(
        "summary: %d service float tweens %.3f [%.3f] (target <= 1 ms); %d reactive intervals %.3f [%.3f] "
        "(target <= 1 ms)\n",
        kCount, serviceTweens.cpuMs, serviceTweens.wallMs, kCount, intervals.cpuMs, intervals.wallMs);
}

} // namespace

int main(int argc, char** argv) {
    Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs whichever benchmarks the command line picked, and a missed target does not change the
    // exit code.
    PrintSummary();
    return 0;
}
