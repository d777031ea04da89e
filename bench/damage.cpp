// The damage rule on the sample master data: the hero (a full loadout of enchanted pieces, so
// every kind of passive effect of the sample is in play) hits ten minions in turn through the
// real characters, room and run, with the damage event delivered to one subscriber. One
// iteration is 10,000 hits.
// Target: <= 200 ns per hit.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "SampleHero.h"
#include "SummaryReporter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "gamedata/master/dungeon/Dungeon.h"
#include "gamedata/master/dungeon/DungeonStatus.h"
#include "gamedata/master/dungeon/Enemy.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/EnemyParameter.h"
#include "gamedata/stats/UnitParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/commands/combat/CmdDealDamageToCharacter.h"
#include "gameplay/events/EventBus.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/characters/Player.h"
#include "simulation/room/Room.h"

namespace {

using namespace GameLogic;

// A multiple of kMinions, so each minion takes the same share: 1,000 hits per iteration. main
// divides by it to get the time per hit.
constexpr int kHitsPerIteration = 10000;
constexpr int kMinions = 10;
// High enough that targets stay alive: with 1,000 hits per iteration, a minion would die only if
// hits averaged 1e12. It is also below 2^53, so a double still holds whole numbers exactly.
constexpr double kHitPoints = 1e15;

struct Arena : bench_support::SampleHero {
    // Members are initialised in the order written, so the engine exists before the game object
    // that carries the bus is created. Keep it first.
    engine::Engine engine;
    EventBus* bus = engine::GameObject::Create("EventBus")->AddComponent<EventBus>();
    std::shared_ptr<GameState> state = std::make_shared<GameState>();
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::shared_ptr<Room> room = std::make_shared<Room>();
    std::shared_ptr<CharacterInstance> hero = std::make_shared<CharacterInstance>();
    std::vector<std::shared_ptr<CharacterInstance>> minions;
    double dealt = 0;

    Arena() : SampleHero("damage_bench") {
        Binder::SetEventBus(bus);
        // The handler captures this arena, which therefore must not move; TheArena keeps it as a
        // static.
        bus->SubscribeCharacterDealtDamage(Events::CharacterDealtDamage::Keyed(
            &dealt, "sum",
            [this](ICharacterInstance*, ICharacterInstance*, engine::Vector3, double amount) { dealt += amount; }));
        // front() needs at least one row in the table, here and for the enemies below.
        auto dungeonRow = master.GetTable<Dungeon>()->GetList().front();
        auto dungeon = std::make_shared<ActiveDungeon>(
            dungeonRow, master.GetTable<DungeonStatus>()->GetData(dungeonRow->DungeonStatusId));
        dungeon->SetActiveRoom(room);
        state->ActiveDungeon = dungeon;
        state->Player = player;
        // Bound once the state already holds its dungeon, room and player.
        Binder::SetGameState(state);

        auto heroPrototype = std::make_shared<Character>();
        heroPrototype->Parameter = std::make_shared<UnitParameter>(1, myset);
        hero->SetId("hero");
        hero->SetCharacter(heroPrototype);
        hero->SetIsPlayerCharacter(true);
        hero->SetOwningPlayer(player);
        hero->SetCurrentHp(kHitPoints);
        // Hero and player are linked both ways: the hero got its owning player above, and the
        // player gets its character here.
        player->SetCharacterInstance(hero);
        room->ActiveCharacters().push_back(hero);

        auto minionParameter = std::make_shared<EnemyParameter>();
        minionParameter->SetData(master.GetTable<Enemy>()->GetList().front());
        // All ten minions share this prototype and its parameter object, so a change to either
        // reaches each of them. Only the instances, with their hit points, are separate.
        auto minionPrototype = std::make_shared<Character>();
        minionPrototype->Parameter = minionParameter;
        for (int i = 0; i < kMinions; ++i) {
            auto minion = std::make_shared<CharacterInstance>();
            minion->SetId("minion");
            minion->SetCharacter(minionPrototype);
            minion->SetCurrentHp(kHitPoints);
            minions.push_back(minion);
            // With the hero already listed, the room ends up with 11 characters. The minions
            // vector repeats ten of them so that targets can be picked by index.
            room->ActiveCharacters().push_back(minion);
        }
    }
    // Drops the bindings before the members they refer to are destroyed.
    ~Arena() { Binder::ClearAll(); }
};

// Built on the first call and destroyed after main returns. The library may call a benchmark
// function several times to settle its iteration count, and all those calls share this one arena.
Arena& TheArena() {
    static Arena arena;
    return arena;
}

void BM_DamageRule10k(benchmark::State& state) {
    Arena& arena = TheArena();
    // Read once, so working out the hero's attack is not part of the time per hit.
    const double base = arena.hero->GetAttack();
    for (auto _ : state) {
        for (int i = 0; i < kHitsPerIteration; ++i)
            CmdDealDamageToCharacter::ExecuteStatic(arena.hero.get(), arena.minions[i % kMinions].get(), base,
                                                    DamageType::Melee, nullptr);
        state.PauseTiming();
        // Refills the hit points outside the timing, so damage does not add up over iterations and
        // bring a minion to its death.
        for (const auto& minion : arena.minions) minion->SetCurrentHp(kHitPoints);
        state.ResumeTiming();
    }
    // Uses the subscriber's sum, so the additions can't be dropped as unused work.
    benchmark::DoNotOptimize(arena.dealt);
    state.SetItemsProcessed(state.iterations() * kHitsPerIteration);
}
BENCHMARK(BM_DamageRule10k)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    // Builds the arena before any benchmark runs, which keeps loading and setup out of the first
    // timing.
    TheArena();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // One iteration is 10,000 hits, so 1,500 us per iteration means 1,500 * 1000 / 10,000 = 150 ns
    // per hit.
    std::printf("damage rule with passive effects: %.1f ns per hit (target <= 200 ns)\n",
                reporter.Us("BM_DamageRule10k") * 1000.0 / kHitsPerIteration);
    // Both registrations are cleared while the static arena still exists.
    GameLogic::detail::SetRegisteredUserData(nullptr);
    GameLogic::detail::SetRegisteredMaster(nullptr);
    return 0;
}
