// The headless dungeon run, in-process server included: simulated seconds per wall second for a
// new player and for a veteran as the sample data plays them (a horde of ten at a time, so about
// ten characters in the room), for a veteran in a crowded room (the benchmark sends extra hordes
// so that about thirty characters fight), each with the start-up and for the floors alone, and
// the peak memory of a veteran's 10-floor run; and the golden run (a veteran's five floors,
// seed 7) with the dungeon view, its HUD and the transition system carrying the floors.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "SummaryReporter.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "gameplay/Binder.h"
#include "gameplay/CurrentRun.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/ICharacterSpawningSystem.h"
#include "gameplay/systems/IRoom.h"
#include "main/dungeon_run/HeadlessRun.h"
#include "main/dungeon_run/StarterAccount.h"

namespace {

enum class Kind { NewPlayer = 0, Veteran = 1, CrowdedVeteran = 2 };

const char* KindText(Kind kind) {
    switch (kind) {
    case Kind::NewPlayer: return "new player";
    case Kind::Veteran: return "veteran";
    case Kind::CrowdedVeteran: return "veteran in a crowded room";
    }
    return "";
}

// Another horde of ten, at the spawn points in turn, whenever fewer than 25 characters live in
// the room and the last one came at least 1.5 simulated seconds before.
class Crowd {
public:
    void AfterFrame() {
        GameLogic::IActiveDungeon* dungeon = GameLogic::CurrentRun::Dungeon();
        GameLogic::IRoom* room = dungeon ? dungeon->ActiveRoom() : nullptr;
        GameLogic::ICharacterSpawningSystem* spawning = GameLogic::Binder::CharacterSpawningSystem();
        if (!room || !spawning || dungeon->CurrentGameplayState() != GameLogic::GameplayState::ACTION) return;
        if (room->CompletionTriggered() || room->MainBossSummoned() || room->CharacterSpawnpoints().empty()) return;
        const double now = engine::Time::time();
        if (now - m_last < 1.5) return;
        const auto& characters = room->ActiveCharacters();
        const auto living =
            std::count_if(characters.begin(), characters.end(), [](const auto& c) { return c && !c->IsDead(); });
        // Only beside a horde of the room's own (which comes when none is alive), not in its place.
        if (living < 2 || living >= 25) return;
        const auto& points = room->CharacterSpawnpoints();
        spawning->spawnRoomMinionHordeAtSpawnpoint(room, &points[m_next++ % points.size()], 10);
        m_last = now;
    }

private:
    double m_last = -1e9;
    size_t m_next = 0;
};

Headless::RunSummary Play(int floors, uint64_t seed, Kind kind) {
    Headless::RunOptions options;
    options.floors = floors;
    options.seed = seed;
    std::ostringstream out;
    Headless::HeadlessRun run(options, out);
    if (kind != Kind::NewPlayer) run.PrepareAccount(Headless::StarterAccount::MakeVeteran);
    Crowd crowd;
    if (kind == Kind::CrowdedVeteran) run.AfterEachFloorFrame([&crowd] { crowd.AfterFrame(); });
    run.Execute();
    return run.Summary();
}

struct Figures {
    double ratio = 0;       // with the start-up
    double floorsRatio = 0; // the floors alone
    double startUpMs = 0;   // wall time of one run outside its floors
    double simulated = 0;   // simulated seconds of one run
    double characters = 0;
    int peakCharacters = 0;
    int floorsCleared = 0;
};
std::map<Kind, Figures> g_figures;

void BM_HeadlessRun(benchmark::State& state) {
    const Kind kind = static_cast<Kind>(state.range(0));
    double simulated = 0, wall = 0, characters = 0, floorsSimulated = 0, floorsWall = 0;
    int runs = 0, peak = 0, cleared = 0;
    for (auto _ : state) {
        const Headless::RunSummary summary = Play(3, 11, kind);
        simulated += summary.simulatedSeconds;
        wall += summary.wallSeconds;
        floorsSimulated += summary.floorsSimulatedSeconds;
        floorsWall += summary.floorsWallSeconds;
        characters += summary.averageCharacters;
        peak = std::max(peak, summary.peakCharacters);
        cleared = summary.floorsCleared;
        ++runs;
    }
    Figures& f = g_figures[kind];
    f.ratio = wall > 0 ? simulated / wall : 0;
    f.floorsRatio = floorsWall > 0 ? floorsSimulated / floorsWall : 0;
    f.startUpMs = runs > 0 ? 1000.0 * (wall - floorsWall) / runs : 0;
    f.simulated = runs > 0 ? simulated / runs : 0;
    f.characters = runs > 0 ? characters / runs : 0;
    f.peakCharacters = peak;
    f.floorsCleared = cleared;
    state.counters["sim_s_per_wall_s"] = f.ratio;
    state.counters["floors_sim_s_per_wall_s"] = f.floorsRatio;
    state.counters["characters"] = f.characters;
}
BENCHMARK(BM_HeadlessRun)->Arg(0)->Arg(1)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond);

struct GoldenFigures {
    double wallSeconds = 0;
    double floorsWallSeconds = 0;
    double simulated = 0;
    int floorsCleared = 0;
} g_golden;

void BM_GoldenRun(benchmark::State& state) {
    double wall = 0, floorsWall = 0;
    int runs = 0;
    for (auto _ : state) {
        const Headless::RunSummary summary = Play(5, 7, Kind::Veteran);
        wall += summary.wallSeconds;
        floorsWall += summary.floorsWallSeconds;
        g_golden.simulated = summary.simulatedSeconds;
        g_golden.floorsCleared = summary.floorsCleared;
        ++runs;
    }
    g_golden.wallSeconds = runs > 0 ? wall / runs : 0;
    g_golden.floorsWallSeconds = runs > 0 ? floorsWall / runs : 0;
    state.counters["wall_s"] = g_golden.wallSeconds;
}
BENCHMARK(BM_GoldenRun)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    // First, before anything else has grown the process: the peak of one 10-floor run.
    const Headless::RunSummary ten = Play(10, 11, Kind::Veteran);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;

    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& [kind, f] : g_figures)
        std::printf(
            "headless run (3 floors, seed 11) of a %s, in-process server included: %.0f simulated s per wall s with "
            "start-up (%.1f ms of it, for %.1f simulated s), %.0f for the floors alone (target >= 5000 with 30 "
            "characters fighting); characters in the room %.1f on average, %d at most; %d floors cleared\n",
            KindText(kind), f.ratio, f.startUpMs, f.simulated, f.floorsRatio, f.characters, f.peakCharacters,
            f.floorsCleared);
    // The flow of a run is the dungeon view's own now: no run without the view is left to set
    // beside it, so the figure stands against the simulated time it played.
    std::printf(
        "golden run (5 floors, seed 7) with the dungeon view, HUD and transition system: %.3f s wall "
        "(floors alone %.3f s) for %.1f simulated s, %.0fx; %d floors cleared; no peer (no target)\n",
        g_golden.wallSeconds, g_golden.floorsWallSeconds, g_golden.simulated,
        g_golden.wallSeconds > 0 ? g_golden.simulated / g_golden.wallSeconds : 0, g_golden.floorsCleared);
    std::printf("peak memory of a 10-floor run: %.1f MB (target <= 64 MB); it cleared %d floors in %.0f simulated s\n",
                peakMb, ten.floorsCleared, ten.simulatedSeconds);
    return 0;
}
