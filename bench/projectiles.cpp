// One frame (one physics step) of a room with 30 pooled characters (the hero and 29 monsters)
// and 64 shots in flight: three quarters the hero's straight shots (half passing through, half
// stopping at the first monster), a quarter the monsters' curved shots at the hero. Each step
// every shot counts down, moves, and has its contacts found and dealt through the damage rule;
// shots that leave are launched again from the pool at once, so 64 stay in flight. The same room
// without shots gives what the characters' bodies cost by themselves; the difference is what the
// shots cost. Target: <= 20 us per step for the shots.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchRng.h"
#include "BenchRoom.h"
#include "SummaryReporter.h"
#include "app/config/Layers.h"
#include "app/config/Tags.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "foundation/pools/ObjectPool.h"
#include "gamedata/Master.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/EnemyParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/events/EventBus.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/movement/PhysicsBody.h"
#include "simulation/projectiles/ProjectileInstance.h"
#include "simulation/projectiles/ProjectileLauncher.h"
#include "simulation/room/Room.h"
#include "simulation/SimulationSystemFactory.h"

using namespace GameLogic;

namespace {

constexpr int kCharacters = 30;
constexpr size_t kShots = 64;
constexpr float kHalf = 10.0f; // 30 characters in 20 x 20

// Keeps the volley at full strength after each step's removals.
struct Volley final : engine::Component {
    Room* room = nullptr;
    CharacterInstance* hero = nullptr;
    std::vector<CharacterInstance*> monsters;
    ProjectileLauncher launcher;
    BenchRng rng{11};
    size_t launched = 0;
    bool refilling = true;

    void Refill() {
        while (room->ActiveProjectiles().size() < kShots) {
            const engine::Vector3 from{rng.Uniform(-kHalf, kHalf), 1.0f, rng.Uniform(-kHalf, kHalf)};
            if (launched % 4 == 3) {
                CharacterInstance* shooter = monsters[launched % monsters.size()];
                const engine::Vector3 target =
                    hero->PhysicsBody()->Transform()->position() + engine::Vector3{0, 1.5f, 0};
                launcher.LaunchRangedProjectile(*shooter, from, target, 1.5f, ProjectileId::Dragon_Fire, 10);
            } else {
                const float angle = rng.Uniform(0, 6.2831853f);
                const engine::Vector3 direction{std::cos(angle), 0, std::sin(angle)};
                const ProjectileId id = launched % 2 == 0 ? ProjectileId::SlashShot : ProjectileId::Beam;
                launcher.LaunchStraightProjectile(*hero, from, direction, id, 10, DamageType::Skill, nullptr);
            }
            ++launched;
        }
    }
    void LateUpdate() override {
        if (refilling) Refill();
    }
};

struct ProjectileRun : BenchRoom {
    std::shared_ptr<Master> master = std::make_shared<Master>(nullptr);
    RunPool<ProjectileInstance> projectilePool;
    std::shared_ptr<Character> prototype = std::make_shared<Character>();
    Volley* volley = nullptr;

    explicit ProjectileRun(bool shots) {
        Binder::SetMaster(master);
        Binder::SetEventBus(engine::GameObject::Create("EventBus")->AddComponent<EventBus>());
        EnterDungeon();
        BuildLevel(LevelText(4 * kHalf, "", false), false); // the crowd in the middle quarter

        prototype->Parameter = std::make_shared<EnemyParameter>();
        prototype->Radius = 0.3f;
        CreateCharacterPool();
        projectilePool = SimulationSystemFactory().CreateProjectilePool(
            {App::Layers::PROJECTILES, 64, ObjectPoolExpansionMethod::DOUBLE, true});
        Binder::SetProjectilePool(projectilePool.pool);

        BenchRng rng(7);
        volley = engine::GameObject::Create("Volley")->AddComponent<Volley>();
        volley->room = room.get();
        for (int i = 0; i < kCharacters; ++i) {
            const bool hero = i == 0;
            const engine::Vector3 at{rng.Uniform(-kHalf, kHalf), 0, rng.Uniform(-kHalf, kHalf)};
            CharacterInstance* c = AddCharacter(
                prototype, at, hero, (hero ? "Player_" : "Enemy_") + std::to_string(i), [hero](CharacterInstance& c) {
                    c.PhysicsBody()->gameObject()->SetTag(
                        std::string(hero ? App::Tags::TORVA_PLAYER : App::Tags::TORVA_ENEMY));
                });
            c->AssignToDefaultLayer();
            c->SetCurrentHp(1e15); // nobody dies: every step keeps its full crowd
            if (hero)
                volley->hero = c;
            else
                volley->monsters.push_back(c);
        }
        volley->refilling = shots;
        if (shots) volley->Refill();
    }
    ~ProjectileRun() {
        projectilePool.generic->forceReturnAll();
        projectilePool.pool->destroy();
    }
};

// The same room without shots: what the characters' own bodies cost each step.
void BM_CharactersOnlyStep(benchmark::State& state) {
    ProjectileRun run(false);
    run.engine.StepFrames(30, 0.04);
    for (auto _ : state) run.engine.Step(0.04);
}
BENCHMARK(BM_CharactersOnlyStep)->Unit(benchmark::kMicrosecond);

void BM_ProjectileStep(benchmark::State& state) {
    ProjectileRun run(true);
    run.engine.StepFrames(30, 0.04); // past the first launches' transients
    const size_t launchedBefore = run.volley->launched;
    for (auto _ : state) run.engine.Step(0.04); // exactly one physics step per frame
    state.counters["shots"] = static_cast<double>(run.room->ActiveProjectiles().size());
    state.counters["launches/step"] =
        static_cast<double>(run.volley->launched - launchedBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ProjectileStep)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double us = reporter.Us("BM_ProjectileStep"), base = reporter.Us("BM_CharactersOnlyStep");
    if (us > 0 && base > 0)
        std::printf(
            "projectile step: 64 shots against 30 characters %.2f us per step for the shots (target <= 20); "
            "%.2f us the whole step, of which %.2f us the characters' own bodies\n",
            us - base, us, base);
    return 0;
}
