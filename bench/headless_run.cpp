// The headless dungeon run, in-process server included: simulated seconds per wall second, and
// the peak memory of a 10-floor run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <sstream>

#include "SummaryReporter.h"
#include "engine/Log.h"
#include "main/dungeon_run/HeadlessRun.h"
#include "main/dungeon_run/StarterAccount.h"

namespace {

Headless::RunSummary Play(int floors, uint64_t seed) {
    Headless::RunOptions options;
    options.floors = floors;
    options.seed = seed;
    std::ostringstream out;
    Headless::HeadlessRun run(options, out);
    // A veteran: the sample's new player does not get past the first floor.
    run.PrepareAccount(Headless::StarterAccount::MakeVeteran);
    run.Execute();
    return run.Summary();
}

double g_ratio = 0;
double g_characters = 0;
double g_floorsRatio = 0;

void BM_HeadlessRun(benchmark::State& state) {
    double simulated = 0, wall = 0, characters = 0, floorsSimulated = 0, floorsWall = 0;
    int runs = 0;
    for (auto _ : state) {
        const Headless::RunSummary summary = Play(static_cast<int>(state.range(0)), 11);
        simulated += summary.simulatedSeconds;
        wall += summary.wallSeconds;
        characters += summary.averageCharacters;
        floorsSimulated += summary.floorsSimulatedSeconds;
        floorsWall += summary.floorsWallSeconds;
        ++runs;
    }
    g_ratio = wall > 0 ? simulated / wall : 0;
    g_floorsRatio = floorsWall > 0 ? floorsSimulated / floorsWall : 0;
    g_characters = runs > 0 ? characters / runs : 0;
    state.counters["sim_s_per_wall_s"] = g_ratio;
    state.counters["floors_sim_s_per_wall_s"] = g_floorsRatio;
    state.counters["characters"] = g_characters;
}
BENCHMARK(BM_HeadlessRun)->Arg(3)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    // First, before anything else has grown the process: the peak of one 10-floor run.
    const Headless::RunSummary ten = Play(10, 11);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;

    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("headless run, in-process server included: %.0f simulated s per wall s with start-up, %.0f for the floors "
                "alone (target >= 5000), with %.1f characters in the room on average (target 30)\n",
                g_ratio, g_floorsRatio, g_characters);
    std::printf("peak memory of a 10-floor run: %.1f MB (target <= 64 MB); it cleared %d floors in %.0f simulated s\n", peakMb,
                ten.floorsCleared, ten.simulatedSeconds);
    return 0;
}
