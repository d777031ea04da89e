// Frame-loop costs: resuming routines that wait for the next frame, a frame over idle
// components, and a frame of a crowded room where pooled shots go in and out of play (the
// engine's behaviour lists change every frame). Targets: <= 20 ns per routine resume,
// <= 50 us per frame for 1,000 components.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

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
    state.counters["ns_per_resume"] = benchmark::Counter(static_cast<double>(state.iterations() * count),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_IdleComponentsFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine;
    for (int i = 0; i < count; ++i) GameObject::Create("idle")->AddComponent<Idle>();
    engine.Step(1.0 / 30.0); // start hooks
    for (auto _ : state) engine.Step(1.0 / 30.0);
}
BENCHMARK(BM_IdleComponentsFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

struct Ticking : Component {
    int ticks = 0;
    void Update() override { ++ticks; }
    void FixedUpdate() override { ++ticks; }
};

// 300 ticking components that stay, and a pool of 200 shots of which 10 are launched and 10
// put back each frame, in a shifting pattern.
void BM_PooledChurnFrame(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 300; ++i) GameObject::Create("character")->AddComponent<Ticking>();
    std::vector<GameObject*> pool;
    for (int i = 0; i < 200; ++i) {
        GameObject* shot = GameObject::Create("shot");
        shot->AddComponent<Ticking>();
        shot->SetActive(i % 2 == 0);
        pool.push_back(shot);
    }
    engine.Step(0.04);
    size_t next = 0;
    for (auto _ : state) {
        for (int k = 0; k < 10; ++k) {
            pool[next % pool.size()]->SetActive(true);
            pool[(next + 101) % pool.size()]->SetActive(false);
            next += 7;
        }
        engine.Step(0.04);
    }
}
BENCHMARK(BM_PooledChurnFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::puts("targets: ns_per_resume <= 20 ns; BM_IdleComponentsFrame <= 50 us per frame");
    return 0;
}
