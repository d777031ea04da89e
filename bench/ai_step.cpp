// One physics step (one frame of 0.04 s) of a fight under the AI: a hero and 29 monsters in a
// 40 x 40 room with scattered pillars, the occupancy tags, every behaviour on its own interval,
// path requests answered and smoothed, bodies moving, attacks started through the commands.
// Nobody dies here (no health system), so the crowd keeps fighting around the hero: the steady
// state of a floor. The printed ratio is simulated seconds per wall second for this part alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchRng.h"
#include "BenchRoom.h"
#include "SummaryReporter.h"
#include "app/context/AppContext.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/pathfinding/PathRequester.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/MonsterParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/commands/characters/CmdSpawnCharacter.h"
#include "gameplay/commands/CommandProcessor.h"
#include "gameplay/events/EventBus.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/movement/PathfindingSystem.h"
#include "simulation/movement/PhysicsBody.h"
#include "simulation/room/Room.h"
#include "simulation/SimulationSystemFactory.h"
#include "simulation/ai/AiBehaviourSystem.h"

using namespace GameLogic;

namespace {

// Fixed stats shared by the hero and the monsters, so that the two prototypes differ only in the
// behaviour type passed in.
class FighterParameter final : public MonsterParameter {
public:
    explicit FighterParameter(AiBehaviourType type) : m_type(type) {}
    int32_t GetId() const override { return 1; }
    float GetMoveSpeed() const override { return 4.0f; }
    float GetAttackRange() const override { return 1.2f; }
    float GetAttackSpeed() const override { return 1.0f; }
    // Far above the attack of 1.0, so hits do not wear a fighter down during a run.
    double GetMaxLife() const override { return 1e9; }
    double GetAttack() const override { return 1.0; }
    AiBehaviourType GetMeleeAiBehaviourType() const override { return m_type; }

private:
    AiBehaviourType m_type;
};

// The base class is built before these members and the members before the constructor body, so the
// app context and the event bus already exist when the body binds them.
struct Fight : BenchRoom {
    App::AppContext* app = engine::GameObject::Create("AppContext")->AddComponent<App::AppContext>();
    EventBus* bus = engine::GameObject::Create("EventBus")->AddComponent<EventBus>();

    explicit Fight(int count) {
        Binder::SetCommandProcessor(std::make_shared<CommandProcessor>(app));
        Binder::SetEventBus(bus);
        EnterDungeon();
        SimulationSystemFactory::Install();

        // The fixed seed gives the same fight in each run. One generator places the pillars first
        // and the monsters after them, so changing the pillar count also moves every monster.
        BenchRng rng(11);
        std::string pillars;
        // Centres stay within 17 of the middle, so a pillar 1.5 wide reaches at most 17.75, short
        // of the walls of a room that extends 20 each way. The objects are joined by commas into
        // the body of a JSON array.
        for (int i = 0; i < 24; ++i) {
            if (i) pillars += ",";
            pillars += R"({"Center":{"x":)" + std::to_string(rng.Uniform(-17, 17)) + R"(,"y":1,"z":)" +
                       std::to_string(rng.Uniform(-17, 17)) + R"(},"Size":{"x":1.5,"y":2,"z":1.5}})";
        }
        BuildLevel(LevelText(40, pillars, true), true);

        engine::GameObject::Create("PathfindingSystem")->AddComponent<PathfindingSystem>();
        auto* ai = engine::GameObject::Create("AiBehaviourSystem")->AddComponent<AiView::AiBehaviourSystem>();
        CreateCharacterPool();
        auto heroPrototype = std::make_shared<Character>();
        heroPrototype->Parameter = std::make_shared<FighterParameter>(AiBehaviourType::HeroMelee);
        heroPrototype->Radius = 0.3f;
        auto monsterPrototype = std::make_shared<Character>();
        monsterPrototype->Parameter = std::make_shared<FighterParameter>(AiBehaviourType::MonsterMelee);
        monsterPrototype->Radius = 0.3f;
        for (int i = 0; i < count; ++i) {
            const bool hero = i == 0;
            // The hero starts in the middle without drawing from the generator; each monster draws
            // x and then z.
            const engine::Vector3 near =
                hero ? engine::Vector3{0, 0, 0} : engine::Vector3{rng.Uniform(-12, 12), 0, rng.Uniform(-12, 12)};
            // A random start may fall on a pillar, so it is moved to a grid point and from there
            // to a nearby empty spot.
            const engine::Vector3 at =
                room->calculateNearestEmptySpot(room->adjustToNearestGridPoint(near), {}, 0.5f, 1, 6);
            CharacterInstance* c = AddCharacter(
                hero ? heroPrototype : monsterPrototype, at, hero, (hero ? "Player_" : "Enemy_") + std::to_string(i),
                [hero](CharacterInstance& c) {
                    // Matches GetMaxLife, so fighters start at full life.
                    c.SetCurrentHp(1e9);
                    c.PhysicsBody()->PathRequester()->SetTraversableTags(
                        hero ? CmdSpawnCharacter::PLAYER_TRAVERSABLE_TAGS : CmdSpawnCharacter::ENEMY_TRAVERSABLE_TAGS);
                });
            if (hero) {
                c->SetIsPersistent(true);
                // Must directly follow AddCharacter, because it takes the last entry of the list
                // to be the hero just added.
                state->PersistentCharacters.push_back(characters.back());
            }
            ai->addAiBehaviour(c);
        }
    }
};

// Builds the fight and warms it up outside the timed loop, so only single steps are measured. The
// 150 warm-up steps cover 150 x 0.04 = 6 simulated seconds.
void BM_AiFightStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Fight fight(count);
    // Past the opening rush: paths planned, the crowd around the hero.
    for (int i = 0; i < 150; ++i) fight.engine.Step(0.04);
    for (auto _ : state) fight.engine.Step(0.04);
    state.counters["characters"] = count;
}
// The argument becomes part of the benchmark's name, and main looks up "BM_AiFightStep/30"; with
// another count the summary line is not printed unless that name changes too.
BENCHMARK(BM_AiFightStep)->Arg(30)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The reporter gives 0 when a filter left the benchmark out, which also guards the division. A
    // step of 100 us would print 0.04 / 0.0001 = 400 simulated seconds per wall second.
    if (const double us = reporter.Us("BM_AiFightStep/30"); us > 0)
        std::printf("AI fight, 30 characters: %.2f us per 0.04 s step, %.0f simulated seconds per wall second\n", us,
                    0.04 / (us * 1e-6));
    return 0;
}
