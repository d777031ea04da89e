// The dungeon view's costs: one frame with 40 characters (views following their bodies,
// animators, damage flashes), 30 live effects and the Ultimate1 camera, against the same
// frame of the logic alone; and a floor start that makes the floor's pools.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include "SummaryReporter.h"
#include "dungeon_view/ViewWorld.h"
#include "dungeon_view/effects/ParticleEffectSystem.h"
#include "engine/Log.h"

namespace {

using view_test::ViewWorld;
constexpr int kCharacters = 40;
// Must not exceed kCharacters, because the loop that starts the effects uses its index to pick a
// character from the crowd.
constexpr int kEffects = 30;

// The crowd of a busy floor: the hero and 39 enemies around it, half of them running.
template <bool Views, class World> void Crowd(World& world) {
    for (int i = 0; i < kCharacters; ++i) {
        // Forty steps of 0.157 radians make about one full circle, and the radius cycles from 2 to
        // 8. For i = 10 the angle is 1.57 and the radius 5, which is close to (0, 0, 5).
        const float a = static_cast<float>(i) * 0.157f, r = 2.0f + static_cast<float>(i % 7);
        const engine::Vector3 at{std::cos(a) * r, 0, std::sin(a) * r};
        typename World::Spawned s;
        // The branch not taken is discarded at compile time, so a world without SpawnView still
        // compiles. Both worlds get the same positions and targets, which makes their frame times
        // comparable.
        if constexpr (Views)
            s = world.SpawnView(at, i == 0 ? view_test::kHeroKey : view_test::kEnemyKey, i == 0);
        else
            s = world.Spawn(at, i == 0);
        // Odd indices only, 20 of the 40; the hero at index 0 gets no target.
        if (i % 2) s->SetManualTargetPos({0, 0, 1});
        // The order matters: BM_FrameWithViews takes crowd[0] as the hero and the rest as enemies.
        world.crowd.push_back(s);
    }
}

struct LogicWorld : sim_test::SimWorld {
    // Declared in the derived struct, so these handles are released before the world beneath them
    // is destroyed.
    std::vector<Spawned> crowd;
};
struct CrowdedViewWorld : ViewWorld {
    std::vector<Spawned> crowd;
};

void BM_FrameLogicAlone(benchmark::State& state) {
    LogicWorld world;
    world.dungeon->SetCurrentGameplayState(GameLogic::GameplayState::ACTION);
    Crowd<false>(world);
    // One simulated second passes untimed, so the spawning and first frames stay out of the
    // figure. The view benchmark does the same.
    for (int i = 0; i < 30; ++i) world.engine.Step(1.0 / 30);
    for (auto _ : state) world.engine.Step(1.0 / 30);
}
// The repetition count becomes part of the name that main looks up, "/repeats:5", so change both
// together.
BENCHMARK(BM_FrameLogicAlone)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_FrameWithViews(benchmark::State& state) {
    CrowdedViewWorld world;
    world.StartFloor();
    world.EnterAction();
    Crowd<true>(world);
    PlayerView::ParticleEffectSystem* effects = world.effects();
    for (int i = 0; i < kEffects; ++i) {
        // Looping effects stay alive: half follow characters, half stand.
        if (i % 2)
            effects->playParticleEffectFollow(world.crowd[static_cast<size_t>(i)]->PhysicsBody()->Transform(),
                                              PlayerView::ParticleEffectType::skill_whirlwind);
        else
            effects->playParticleStatic({static_cast<float>(i), 0, 0}, {},
                                        PlayerView::ParticleEffectType::beam_projectile);
    }
    for (int i = 0; i < 30; ++i) world.engine.Step(1.0 / 30);
    // Moves the hits on by three enemies a frame. The index runs from 1 to 39 and so never picks
    // the hero: frame 0 hits 2, 3 and 4, frame 12 hits 38, 39 and 1, and 13 frames cover all 39.
    int frame = 0;
    for (auto _ : state) {
        // A few hits each frame keep damage flashes running.
        for (int k = 1; k < 4; ++k)
            world.bus->CharacterDealtDamage(
                world.crowd[0].get(), world.crowd[static_cast<size_t>((frame * 3 + k) % (kCharacters - 1) + 1)].get(),
                {}, 10);
        world.engine.Step(1.0 / 30);
        ++frame;
    }
    // Read after the loop, so a count below 30 would show that effects ended during the timing.
    state.counters["effects"] = static_cast<double>(effects->PlayingEffects().size());
    state.counters["views"] = static_cast<double>(world.roomView()->CharacterViews().size());
}
BENCHMARK(BM_FrameWithViews)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_FloorStartPools(benchmark::State& state) {
    ViewWorld world;
    // A process-wide table, set before the first floor start below. These entries add up to 5 x 15
    // + 2 x 2 = 79 objects.
    App::ConfigObjectPools::PER_CHARACTER_TEMPLATES = {
        {"Enemy/model_enemy_goblin", 15},     {"Enemy/model_enemy_slime", 15},
        {"Enemy/model_enemy_bat", 15},        {"Enemy/model_enemy_goblin_archer", 15},
        {"Enemy/model_enemy_gold_slime", 15}, {"Boss/model_boss_goblin_chief", 2},
        {"Boss/model_boss_king_slime", 2}};
    for (auto _ : state) {
        world.bus->GameplayStarted(world.dungeon.get());
        state.PauseTiming();
        // Ending the floor and stepping once, both untimed, clears it away, so each timed start
        // begins without the previous floor's views.
        world.bus->GameplayEnded(world.dungeon.get());
        world.engine.Step(1.0 / 30); // the floor's views are destroyed at the frame's end
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FloorStartPools)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double alone = reporter.MedianUs("BM_FrameLogicAlone/repeats:5");
    const double withViews = reporter.MedianUs("BM_FrameWithViews/repeats:5");
    // The view cost is the difference of two medians: 400 us with views against 250 us alone would
    // print 150.0 us and 0.150 ms. It includes sending the three hits per frame, which the logic
    // benchmark doesn't do.
    std::printf(
        "dungeon-view frame (40 characters, 30 live effects, Ultimate1 camera): %.1f us beyond the logic's "
        "%.1f us frame, %.3f ms (target <= 0.3 ms)\n",
        withViews - alone, alone, (withViews - alone) / 1000.0);
    // The pool sizes in this text are written by hand, so keep them in step with the table in
    // BM_FloorStartPools.
    std::printf(
        "non-seamless floor start making the floor's pools (5 enemy keys x 15, 2 boss keys x 2, 4 box types "
        "x 8): %.2f ms (target <= 20 ms)\n",
        reporter.MedianUs("BM_FloorStartPools/iterations:20/repeats:3") / 1000.0);
    return 0;
}
