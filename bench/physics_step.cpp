// One fixed step of a room full of characters: each moves its controller (sliding along walls,
// pillars and each other) and makes a sphere overlap and a raycast; a tenth as many trigger
// shots fly about; then the physics step finds their contacts. Density stays the same, so the
// cost should grow about linearly. The same room runs in Bullet's collision world and in
// Box2D's broad phase on the ground plane (BulletRoom.h, Box2dRoom.h), the rounds of the three
// alternating in this one process; each engine's work over the same steps is printed beside
// the others'. Targets: our step <= 0.2x Box2D's and <= 0.12x Bullet's at 30 and 300 characters.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Box2dRoom.h"
#include "BulletRoom.h"
#include "PhysicsRoomLayout.h"
#include "SummaryReporter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/GroundCollider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

constexpr int kCharacters = 8, kObstacles = 15, kShots = 13;
constexpr int32_t kCharacterMask = 1 << kCharacters;
constexpr int32_t kSightMask = (1 << kCharacters) | (1 << kObstacles);

struct Walker : Component {
    CharacterController* controller = nullptr;
    Vector3 velocity;
    float half = 0;
    std::vector<Ref<Collider>> nearby;
    PhysicsRoomCounts* counts = nullptr;

    void FixedUpdate() override {
        const CollisionFlags flags = controller->Move(velocity * PhysicsRoomLayout::kStep);
        const Vector3 p = transform()->position();
        const bool held = HasFlag(flags, CollisionFlags::Sides);
        if (held || std::fabs(p.x) > half || std::fabs(p.z) > half)
            velocity = Vector3{-velocity.z, 0, velocity.x}; // turn when held back
        counts->heldBack += held;
        counts->overlaps += static_cast<long>(Physics::OverlapSphereNonAlloc(
            p + Vector3{0, 1, 0}, PhysicsRoomLayout::kLookRadius, nearby, kCharacterMask));
        counts->sighted +=
            Physics::Raycast(p + Vector3{0, 1, 0}, velocity, PhysicsRoomLayout::kSightDistance, kSightMask).has_value();
    }
};

struct Shot : Component, ITriggerHandler {
    float half = 0;
    PhysicsRoomCounts* counts = nullptr;
    void FixedUpdate() override {
        Vector3 p = transform()->position();
        if (std::fabs(p.x) > half || std::fabs(p.z) > half) transform()->SetPosition({-p.x * 0.9f, 1, -p.z * 0.9f});
    }
    void OnTriggerEnter(Collider&) override { ++counts->enters; }
};

// Our engine's scene of the layout.
void BuildRoom(const PhysicsRoomLayout& layout, PhysicsRoomCounts& counts) {
    GameObject::Create("ground")->AddComponent<GroundCollider>();
    auto box = [](const PhysicsRoomLayout::Box& b, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(kObstacles);
        go->transform()->SetPosition({b.x, b.y, b.z});
        if (b.yawDegrees != 0) go->transform()->SetRotation(Quaternion::Euler(0, b.yawDegrees, 0));
        go->AddComponent<BoxCollider>()->SetSize({b.sx, b.sy, b.sz});
    };
    for (const auto& w : layout.walls) box(w, "wall");
    for (const auto& p : layout.pillars) box(p, "pillar");
    for (const auto& c : layout.characters) {
        GameObject* go = GameObject::Create("character");
        go->SetLayer(kCharacters);
        go->transform()->SetPosition({c.x, c.y, c.z});
        auto* cc = go->AddComponent<CharacterController>();
        cc->SetRadius(PhysicsRoomLayout::kRadius);
        cc->SetHeight(PhysicsRoomLayout::kHeight);
        cc->SetCenter({0, 1, 0});
        auto* w = go->AddComponent<Walker>();
        w->controller = cc;
        w->half = layout.half;
        w->velocity = Vector3{c.vx, 0, c.vz};
        w->counts = &counts;
    }
    for (const auto& s : layout.shots) {
        GameObject* go = GameObject::Create("shot");
        go->SetLayer(kShots);
        go->transform()->SetPosition({s.x, s.y, s.z});
        auto* sphere = go->AddComponent<SphereCollider>();
        sphere->SetRadius(PhysicsRoomLayout::kShotRadius);
        sphere->SetIsTrigger(true);
        auto* body = go->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetVelocity(Vector3{s.vx, 0, s.vz});
        auto* shot = go->AddComponent<Shot>();
        shot->half = layout.half;
        shot->counts = &counts;
    }
}

// Our engine with the room in it.
struct OurRoom {
    Engine engine;
    explicit OurRoom(const PhysicsRoomLayout& layout) {
        BuildRoom(layout, counts);
        engine.Step(PhysicsRoomLayout::kStep); // start hooks, first contacts
        counts = {};
    }
    void Step(PhysicsRoomCounts& out) {
        counts = {};
        engine.Step(PhysicsRoomLayout::kStep); // exactly one fixed step per frame
        out.heldBack += counts.heldBack;
        out.overlaps += counts.overlaps;
        out.sighted += counts.sighted;
        out.enters += counts.enters;
    }
    PhysicsRoomCounts counts;
};

// Bullet and Box2D have no start hooks: their first step finds the first contacts.
template <class Room> void Warm(Room& room) {
    PhysicsRoomCounts ignored;
    room.Step(ignored);
}
template <> void Warm(OurRoom&) {}

template <class Room> void BM_Step(benchmark::State& state) {
    const PhysicsRoomLayout layout(static_cast<int>(state.range(0)));
    Room room(layout);
    Warm(room);
    PhysicsRoomCounts counts;
    for (auto _ : state) room.Step(counts);
    state.counters["characters"] = static_cast<double>(state.range(0));
}
void BM_PhysicsStep(benchmark::State& state) { BM_Step<OurRoom>(state); }
void BM_BulletStep(benchmark::State& state) { BM_Step<BulletRoom>(state); }
void BM_Box2dStep(benchmark::State& state) { BM_Step<Box2dRoom>(state); }
BENCHMARK(BM_PhysicsStep)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletStep)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2dStep)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

// What each engine did over the same steps from the same start, per step.
constexpr int kCountedSteps = 250;
template <class Room> PhysicsRoomCounts Count(int characters) {
    const PhysicsRoomLayout layout(characters);
    Room room(layout);
    Warm(room);
    PhysicsRoomCounts counts;
    for (int i = 0; i < kCountedSteps; ++i) room.Step(counts);
    return counts;
}
void PrintCounts(const char* engine, int characters, const PhysicsRoomCounts& c) {
    std::printf(
        "  %-7s %3d characters, per step: %.1f moves held back, %.1f overlap results, %.1f rays met, "
        "%.2f trigger enters\n",
        engine, characters, static_cast<double>(c.heldBack) / kCountedSteps,
        static_cast<double>(c.overlaps) / kCountedSteps, static_cast<double>(c.sighted) / kCountedSteps,
        static_cast<double>(c.enters) / kCountedSteps);
}

} // namespace

int main(int argc, char** argv) {
    Log::SetEnabled(false);
    // Rounds of the three engines alternate, so that a busy machine slows them alike; the
    // median of the rounds is compared.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true", repetitions = "--benchmark_repetitions=9";
    std::string minTime = "--benchmark_min_time=0.05";
    args.insert(args.begin() + 1, {interleave.data(), repetitions.data(), minTime.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("work over %d steps from the same start:\n", kCountedSteps);
    for (int characters : {30, 300}) {
        PrintCounts("ours", characters, Count<OurRoom>(characters));
        PrintCounts("Bullet", characters, Count<BulletRoom>(characters));
        PrintCounts("Box2D", characters, Count<Box2dRoom>(characters));
    }
    for (int characters : {30, 300}) {
        const std::string n = "/" + std::to_string(characters);
        const double ours = reporter.MedianUs("BM_PhysicsStep" + n), bullet = reporter.MedianUs("BM_BulletStep" + n);
        const double box2d = reporter.MedianUs("BM_Box2dStep" + n);
        if (ours > 0 && bullet > 0 && box2d > 0)
            std::printf(
                "physics step, %d characters: %.2f us; %.3fx Box2D's %.2f us (target <= 0.2x), %.3fx Bullet's "
                "%.2f us (target <= 0.12x)\n",
                characters, ours, ours / box2d, box2d, ours / bullet, bullet);
    }
    return 0;
}
