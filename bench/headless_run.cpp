// The headless dungeon run, in-process server included: simulated seconds per wall second for a
// new player (who falls on the first floor among many monsters) and for a veteran (who clears
// floors), and the peak memory of a veteran's 10-floor run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "SummaryReporter.h"
#include "engine/Log.h"
#include "main/dungeon_run/HeadlessRun.h"
#include "main/dungeon_run/StarterAccount.h"

namespace {

Headless::RunSummary Play(int floors, uint64_t seed, bool veteran) {
    Headless::RunOptions options;
    options.floors = floors;
    options.seed = seed;
    std::ostringstream out;
    Headless::HeadlessRun run(options, out);
    if (veteran) run.PrepareAccount(Headless::StarterAccount::MakeVeteran);
    run.Execute();
    return run.Summary();
}

struct Figures {
    double ratio = 0;        // with the start-up
    double floorsRatio = 0;  // the floors alone
    double characters = 0;
};
std::map<bool, Figures> g_figures;

// Argument: 0 a new player, 1 a veteran.
void BM_HeadlessRun(benchmark::State& state) {
    const bool veteran = state.range(0) != 0;
    double simulated = 0, wall = 0, characters = 0, floorsSimulated = 0, floorsWall = 0;
    int runs = 0;
    for (auto _ : state) {
        const Headless::RunSummary summary = Play(3, 11, veteran);
        simulated += summary.simulatedSeconds;
        wall += summary.wallSeconds;
        floorsSimulated += summary.floorsSimulatedSeconds;
        floorsWall += summary.floorsWallSeconds;
        characters += summary.averageCharacters;
        ++runs;
    }
    Figures& f = g_figures[veteran];
    f.ratio = wall > 0 ? simulated / wall : 0;
    f.floorsRatio = floorsWall > 0 ? floorsSimulated / floorsWall : 0;
    f.characters = runs > 0 ? characters / runs : 0;
    state.counters["sim_s_per_wall_s"] = f.ratio;
    state.counters["floors_sim_s_per_wall_s"] = f.floorsRatio;
    state.counters["characters"] = f.characters;
}
BENCHMARK(BM_HeadlessRun)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    // First, before anything else has grown the process: the peak of one 10-floor run.
    const Headless::RunSummary ten = Play(10, 11, true);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;

    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& [veteran, f] : g_figures)
        std::printf("headless run of a %s, in-process server included: %.0f simulated s per wall s with start-up, %.0f for "
                    "the floors alone (target >= 5000 with 30 characters fighting), %.1f characters in the room on average\n",
                    veteran ? "veteran" : "new player", f.ratio, f.floorsRatio, f.characters);
    std::printf("peak memory of a 10-floor run: %.1f MB (target <= 64 MB); it cleared %d floors in %.0f simulated s\n", peakMb,
                ten.floorsCleared, ten.simulatedSeconds);
    return 0;
}
