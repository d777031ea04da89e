// The HUD's costs: one frame of a busy floor with the HUD (40 HP bars projected in the late
// step, about 24 combat texts in flight, 3 coin flights of 6 sprites, 4 skill buttons, 8 buff
// timers, the announcement banner running) against the same frame without the HUD; 10,000
// coin gains with world points over 300 frames; and the view context's bring-up.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "SummaryReporter.h"
#include "dungeon_view/ViewWorld.h"
#include "dungeon_hud/HudWorld.h"
#include "dungeon_view/hud/flights/ResourceGainVisualizer.h"
#include "dungeon_view/hud/widgets/AnnouncementBanner.h"
#include "dungeon_view/hud/widgets/PlayerResourceContainer.h"
#include "dungeon_view/hud/widgets/SkillButtonContainer.h"
#include "engine/Log.h"
#include "gamedata/ResourceType.h"
#include "gamedata/UserData.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gameplay/commands/skills/CmdAssignActiveSkill.h"
#include "simulation/characters/Buff.h"
#include "simulation/skills/SkillSystem.h"

// Every allocation of the program is counted, so that a stretch of frames can be checked for
// none. The replaced operators pair malloc with free, which GCC cannot see through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// Atomic because the replaced operators serve the whole program, whatever thread allocates. The
// zero is a constant initialiser, so the count is ready before any static constructor can
// allocate.
std::atomic<long long> g_allocations{0};
}
// A request for zero bytes becomes one byte, since malloc(0) may return null while new must return
// a real pointer or throw.
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwarding to the scalar form counts an array once and keeps its memory on malloc, which the
// array deletes below rely on.
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The hero is one of these, so 39 enemies remain.
constexpr int kCharacters = 40;

// Spreads the characters over one full turn (40 steps of 0.157 rad, about 6.28) at radii cycling
// from 2 to 8. Character 10 gets angle 1.57 and radius 5, about (0, 0, 5). Index 0 is the hero,
// and the callers count on that.
template <class World> std::vector<typename World::Spawned> Crowd(World& world, bool hud) {
    std::vector<typename World::Spawned> crowd;
    for (int i = 0; i < kCharacters; ++i) {
        const float a = static_cast<float>(i) * 0.157f, r = 2.0f + static_cast<float>(i % 7);
        const engine::Vector3 at{std::cos(a) * r, 0, std::sin(a) * r};
        const char* key = i == 0 ? hud_test::kHeroKey : hud_test::kEnemyKey;
        // The two worlds spawn through differently named methods. In a template the branch not
        // chosen is never instantiated, so each world needs only its own.
        if constexpr (std::is_same_v<World, hud_test::HudWorld>)
            crowd.push_back(world.SpawnWithView(at, key, i == 0));
        else
            crowd.push_back(world.SpawnView(at, key, i == 0));
        (void)hud;
    }
    return crowd;
}

// The events of a busy frame: hits on four enemies (so about 24 texts are in flight) and,
// every twentieth frame, a coin drop of 6 sprites (about 3 flights in the air).
template <class World> void BusyFrame(World& world, std::vector<typename World::Spawned>& crowd, int frame) {
    // The modulo runs over the 39 enemies and the 1 skips the hero. Frame 9 gives 36, 37, 38 and
    // 0, so it hits characters 37, 38, 39 and then 1 again.
    for (int k = 0; k < 4; ++k) {
        auto& target = crowd[static_cast<size_t>(1 + (frame * 4 + k) % (kCharacters - 1))];
        world.bus->CharacterDealtDamage(crowd[0].get(), target.get(), target->PhysicsBody()->Transform()->position(),
                                        12.5);
    }
    // Frame 0 counts as well, so the 60 warm-up frames hold three drops, at 0, 20 and 40.
    if (frame % 20 == 0)
        world.bus->ResourcesGained(nullptr, GameLogic::ResourceType::Coin, 60, 0, engine::Vector3{1, 0, 1}, false);
    // The step comes after the events, so its cost includes what they started. Its length is
    // fixed: twenty frames are two thirds of a simulated second, however fast the machine is.
    world.engine.Step(1.0 / 30);
}

void BM_FrameWithoutHud(benchmark::State& state) {
    view_test::ViewWorld world;
    world.StartFloor();
    world.EnterAction();
    auto crowd = Crowd(world, false);
    int frame = 0;
    // Two simulated seconds run untimed to reach a steady load. The counter carries on into the
    // timed loop, so the pattern of hits and drops does not restart.
    for (int i = 0; i < 60; ++i) BusyFrame(world, crowd, frame++);
    for (auto _ : state) BusyFrame(world, crowd, frame++);
}
// The repetition count becomes part of the reported name ("/repeats:5"), which main looks up.
// Change both together.
BENCHMARK(BM_FrameWithoutHud)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The hero's four skills in the run's skill slots, so the row has four live buttons.
void FourSkills(hud_test::HudWorld& world, hud_test::HudWorld::Spawned& hero) {
    // The skill system is bound, and the slots and skill list filled, before the assign commands
    // at the end run.
    GameLogic::Binder::SetSkillSystem(
        engine::GameObject::Create("SkillSystem")->AddComponent<GameLogic::SkillSystem>());
    auto row = std::make_shared<GameLogic::UserDungeonEquipmentDefs::Data>();
    // The same four ids, 1, 2, 3 and 6, appear in the slots, the hero's skill list and the loop
    // below, and must stay in step.
    row->ActiveSkillId1 = 1, row->ActiveSkillId2 = 2, row->ActiveSkillId3 = 3, row->ActiveSkillId4 = 6;
    if (world.user->UserDungeonEquipments) world.user->UserDungeonEquipments->AddData(row);
    hero.parameter->activeSkills = {{1, 1}, {2, 1}, {3, 1}, {6, 1}};
    for (int type : {1, 2, 3, 6}) GameLogic::CmdAssignActiveSkill::ExecuteStatic(hero.get(), type);
}

void BM_FrameWithHud(benchmark::State& state) {
    hud_test::HudWorld world;
    auto crowd = Crowd(world, true);
    FourSkills(world, crowd[0]);
    world.StartFloor();
    world.EnterAction();
    // The bus is handed raw pointers, so this vector must keep the buffs alive until BuffPreEnd
    // has been raised for each. Holding them by unique_ptr keeps their addresses fixed while the
    // vector grows.
    std::vector<std::unique_ptr<GameLogic::Buff>> buffs;
    for (int i = 0; i < 8; ++i) {
        auto buff = std::make_unique<GameLogic::Buff>(GameLogic::BuffType::UpAttack, 0.1f);
        buff->EndTimer.set(1e6f);
        world.bus->BuffStarted(crowd[0].get(), buff.get());
        buffs.push_back(std::move(buff));
    }
    PlayerView::DungeonHud* hud = world.hud();
    int frame = 0;
    for (int i = 0; i < 60; ++i) BusyFrame(world, crowd, frame++);
    for (auto _ : state) {
        // The timed loop starts at frame 60, so the banner first shows at frame 90 and then every
        // three simulated seconds.
        if (frame % 90 == 0 && hud->AnnouncementBanner) hud->AnnouncementBanner->show("ボス", "ゴブリン", true, 0, 1);
        BusyFrame(world, crowd, frame++);
    }
    // Read once after the loop, these show the load standing at the last frame, which tells
    // whether the HUD really had the work it was timed for.
    state.counters["texts"] = static_cast<double>(hud->NumActiveCombatTexts());
    state.counters["skills"] = hud->_skillButtonContainer ? hud->_skillButtonContainer->NumButtons() : 0;
    state.counters["flights"] = static_cast<double>(hud->GameplayResourceGainVisualizer()->NumActiveAnimations());
    for (auto& buff : buffs) world.bus->BuffPreEnd(crowd[0].get(), buff.get());
}
BENCHMARK(BM_FrameWithHud)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// Each iteration overwrites these, so main prints the last one's result.
double g_coinCounter = 0, g_coinSum = 0;
// Allocations in the last 100 of the 300 frames, once the pools have grown to the load.
long long g_steadyAllocations = -1;

void BM_CoinGains(benchmark::State& state) {
    for (auto _ : state) {
        hud_test::HudWorld world;
        world.SpawnWithView({0, 0, 0}, hud_test::kHeroKey, true);
        world.StartFloor();
        world.EnterAction();
        auto* counter = world.hud()->PlayerResourceContainer->CoinAmount();
        // The starting balance is subtracted later, so only the gains of this run are compared
        // with the sum.
        const double start = counter->CurrentValue();
        double sum = 0;
        const auto t0 = std::chrono::steady_clock::now();
        long long before = 0;
        for (int frame = 0; frame < 300; ++frame) {
            if (frame == 200) before = g_allocations.load();
            // 10,000 over 300 is 33 with 100 left over: the first 100 frames raise 34 gains and
            // the other 200 raise 33, 3,400 + 6,600 in all.
            const int gains = 10000 / 300 + (frame < 10000 % 300 ? 1 : 0);
            for (int g = 0; g < gains; ++g) {
                // Whole amounts from 1 to 13 add up exactly in a double, which lets main compare
                // counter and sum with ==.
                const double amount = 1 + (frame * 7 + g) % 13;
                sum += amount;
                world.bus->ResourcesGained(nullptr, GameLogic::ResourceType::Coin, amount, 0,
                                           engine::Vector3{float(g % 5), 0, 1}, false);
            }
            world.engine.Step(1.0 / 30);
        }
        const auto t1 = std::chrono::steady_clock::now();
        // Taken before the draining steps below, so it covers frames 200 to 299 only.
        g_steadyAllocations = g_allocations.load() - before;
        // Lets the flights end and then the counter settle, outside the measured time. The cap of
        // 200 steps each keeps an animation that never ends from hanging the run.
        for (int i = 0; i < 200 && world.hud()->GameplayResourceGainVisualizer()->HasActiveAnimations(); ++i)
            world.engine.Step(1.0 / 30);
        for (int i = 0; i < 200 && counter->IsAnimating(); ++i) world.engine.Step(1.0 / 30);
        g_coinCounter = counter->CurrentValue() - start;
        g_coinSum = sum;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}
BENCHMARK(BM_CoinGains)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_BringUp(benchmark::State& state) {
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        hud_test::HudWorld world;
        const auto t1 = std::chrono::steady_clock::now();
        // The world is destroyed after this, so its teardown is not in the figure.
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}
BENCHMARK(BM_BringUp)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The HUD's cost is the difference of two medians, so one disturbed repetition hardly moves
    // it.
    const double without = reporter.MedianUs("BM_FrameWithoutHud/repeats:5");
    const double with = reporter.MedianUs("BM_FrameWithHud/repeats:5");
    std::printf(
        "HUD frame (40 HP bars, ~24 combat texts, coin flights, 4 skill buttons, 8 buff timers, banner): "
        "%.1f us beyond the view's %.1f us frame, %.3f ms (target <= 0.5 ms)\n",
        with - without, without, (with - without) / 1000.0);
    std::printf(
        "10,000 coin gains with world points over 300 frames: %.1f ms; counter %.0f, sum %.0f (%s); "
        "%lld allocations in the last 100 frames (target 0)\n",
        reporter.Us("BM_CoinGains/iterations:3/manual_time") / 1000.0, g_coinCounter, g_coinSum,
        g_coinCounter == g_coinSum ? "equal" : "DIFFERENT", g_steadyAllocations);
    std::printf(
        "view context bring-up with the HUD's pools (the test world's set-up included): %.2f ms "
        "(target <= 30 ms)\n",
        reporter.Us("BM_BringUp/iterations:10/manual_time") / 1000.0);
    return 0;
}
