// Frame-loop costs: resuming routines that wait for the next frame, and a frame over idle
// components. Targets: <= 20 ns per routine resume, <= 50 us per frame for 1,000 components.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

using namespace engine;

namespace {

struct Idle : Component {};

Routine Forever() {
    for (;;) co_await NextFrame{};
}

void BM_RoutineResume(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine;
    auto* host = GameObject::Create("host")->AddComponent<Idle>();
    for (int i = 0; i < count; ++i) host->StartRoutine(Forever());
    for (auto _ : state) engine.Step(1.0 / 30.0);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_resume"] = benchmark::Counter(
        static_cast<double>(state.iterations() * count),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_IdleComponentsFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine;
    for (int i = 0; i < count; ++i) GameObject::Create("idle")->AddComponent<Idle>();
    engine.Step(1.0 / 30.0);  // start hooks
    for (auto _ : state) engine.Step(1.0 / 30.0);
}
BENCHMARK(BM_IdleComponentsFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::puts("targets: ns_per_resume <= 20 ns; BM_IdleComponentsFrame <= 50 us per frame");
    return 0;
}
