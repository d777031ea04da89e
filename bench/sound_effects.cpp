// 10,000 PlaySe calls spread over the 41 sound effects of the table, each effect once per round,
// with a 1/30 s engine frame between rounds (not timed) so that effects end and start again
// and the ten-sounding limit drops some requests, as in play. Every effect has played once
// before the timing starts. Target: <= 2 ms for the 10,000 calls, and no allocation in them.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "SummaryReporter.h"
#include "app/context/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/PreferenceStore.h"
#include "ui/SoundResource.h"
#include "ui/sound/SoundSystem.h"

namespace {
std::atomic<long long> g_allocations{0};
}

// Counting replacements of the global allocation functions: new takes from malloc, so
// delete gives back to free (GCC cannot see the pairing across the replacement).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using SE = AppPlayerView::SoundResource::SE;
constexpr int kCalls = 10000;
constexpr int kEffects = 41;
constexpr double kFrame = 1.0 / 30.0;

struct SoundScene {
    engine::Engine engine;
    AppPlayerView::SoundSystem* sound = nullptr;
    long long firstUseAllocations = 0;

    SoundScene() {
        platform::PreferenceStore::SetDefault(platform::PreferenceStore::InMemory());
        sound = AppPlayerView::SoundSystem::Create();
        App::Binder::SetSoundSystem(sound);
        engine.Step(kFrame);
        const long long before = g_allocations.load();
        for (int e = 1; e <= kEffects; ++e) {
            sound->Se()->PlaySe(static_cast<SE>(e), false);
            sound->Se()->StopAllSe(); // so that the limit does not keep any effect from its first play
        }
        firstUseAllocations = g_allocations.load() - before;
    }
    ~SoundScene() {
        App::Binder::SetSoundSystem(nullptr);
        platform::PreferenceStore::SetDefault(nullptr);
    }

    struct Result {
        double seconds = 0;
        long long allocations = 0;
        int sounding = 0;
    };
    // The 10,000 calls, timed round by round.
    Result Run() {
        Result r;
        AppPlayerView::ISeController* effects = sound->SeController();
        int call = 0;
        while (call < kCalls) {
            const long long before = g_allocations.load(std::memory_order_relaxed);
            const auto start = std::chrono::steady_clock::now();
            for (int e = 1; e <= kEffects && call < kCalls; ++e, ++call) effects->PlaySe(static_cast<SE>(e), false);
            r.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            r.allocations += g_allocations.load(std::memory_order_relaxed) - before;
            r.sounding += sound->Se()->PlayingCount();
            engine.Step(kFrame);
        }
        return r;
    }
};

void BM_PlaySe10000(benchmark::State& state) {
    SoundScene scene;
    long long allocations = 0;
    for (auto _ : state) {
        const SoundScene::Result r = scene.Run();
        allocations += r.allocations;
        state.SetIterationTime(r.seconds);
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["first_use_allocations"] = static_cast<double>(scene.firstUseAllocations);
}
BENCHMARK(BM_PlaySe10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void PrintSummary(const SummaryReporter& reporter) {
    SoundScene scene;
    const SoundScene::Result r = scene.Run();
    const double ms = reporter.Us("BM_PlaySe10000/manual_time") / 1000.0;
    std::printf(
        "summary: %d PlaySe calls over %d effects: %.3f ms (target <= 2 ms) %s; allocations in them after each "
        "effect's first use: %lld (target 0) %s; first uses allocated %lld times; %.1f effects sounding per "
        "round on average\n",
        kCalls, kEffects, ms, ms <= 2.0 ? "ok" : "OVER", r.allocations, r.allocations == 0 ? "ok" : "OVER",
        scene.firstUseAllocations, static_cast<double>(r.sounding) / ((kCalls + kEffects - 1) / kEffects));
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintSummary(reporter);
    return 0;
}
