// One frame (one physics step) of a room full of pooled characters as the simulation runs it:
// every body turns toward its facing and moves by its velocity, kept on the ground; then every
// character asks the room the questions its behaviour asks each time it thinks (who is within 3
// on the ground plane, the closest enemy in 3D, whether that one is within attack distance).
// The room keeps the same density at any count. The room's queries look at every character of
// the room, so with everyone asking the frame grows with the square of the count; the figures
// show where that starts to matter.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchRng.h"
#include "BenchRoom.h"
#include "SummaryReporter.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/EnemyParameter.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/movement/PhysicsBody.h"
#include "simulation/characters/Player.h"
#include "simulation/room/Room.h"

using namespace GameLogic;

namespace {

// Asks the room what a behaviour asks, for every character, after the bodies have moved.
struct Thinker final : engine::Component {
    Room* room = nullptr;
    std::vector<std::shared_ptr<CharacterInstance>>* characters = nullptr;
    Room::CharacterList nearby;
    size_t answers = 0;
    void LateUpdate() override {
        for (const auto& c : *characters) {
            nearby.clear();
            room->getEnemyCharactersWithinRadius(c->PhysicsBody()->Transform()->position(), 3.0f, c.get(), nearby);
            CharacterInstance* closest = room->getClosestEnemyCharacter(c.get(), false);
            answers += nearby.size() + (closest && room->characterWithinAttackDistance(c.get(), closest) ? 1 : 0);
        }
    }
};

struct RoomRun : BenchRoom {
    std::shared_ptr<Character> prototype = std::make_shared<Character>();

    explicit RoomRun(int count) {
        EnterDungeon();
        const float side = std::sqrt(400.0f / 30.0f * static_cast<float>(count));
        const float half = side * 0.5f;
        BuildLevel(LevelText(side, "", true), true);

        prototype->Parameter = std::make_shared<EnemyParameter>();
        prototype->Radius = 0.3f;
        CreateCharacterPool();
        BenchRng rng(7);
        for (int i = 0; i < count; ++i) {
            const engine::Vector3 at{rng.Uniform(-half, half), 0, rng.Uniform(-half, half)};
            CharacterInstance* c = AddCharacter(prototype, at, false, "");
            const float angle = rng.Uniform(0, 6.2831853f);
            const engine::Vector3 direction{std::cos(angle), 0, std::sin(angle)};
            c->SetFacing(direction);
            c->SetVelocity(direction * 2.0f);
        }
        auto* thinker = engine::GameObject::Create("Thinker")->AddComponent<Thinker>();
        thinker->room = room.get();
        thinker->characters = &characters;
    }
};

void BM_RoomStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    RoomRun run(count);
    run.engine.Step(0.04);
    int frame = 0;
    for (auto _ : state) {
        // Now and then everyone turns back, so that the crowd stays on the floor.
        if (++frame % 50 == 0)
            for (const auto& c : run.characters) {
                c->SetFacing(-c->Facing());
                c->SetVelocity(-c->Velocity());
            }
        run.engine.Step(0.04);
    }
    state.counters["characters"] = count;
}
BENCHMARK(BM_RoomStep)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double small = reporter.Us("BM_RoomStep/30"), large = reporter.Us("BM_RoomStep/300");
    if (small > 0 && large > 0)
        std::printf(
            "room frame, every character asking: 30 characters %.2f us, 300 characters %.2f us, "
            "ratio %.1f (100 is quadratic)\n",
            small, large, large / small);
    return 0;
}
