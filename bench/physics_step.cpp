// One fixed step of a room full of characters: each moves its controller (sliding along walls,
// pillars and each other) and makes a sphere overlap and a raycast; a tenth as many trigger
// shots fly about; then the physics step finds their contacts. Density stays the same, so the
// cost should grow about linearly. Targets: <= 8 us per step with 30 characters, <= 80 us
// with 300.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchRng.h"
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
    size_t seen = 0;
    bool sighted = false;

    void FixedUpdate() override {
        const float dt = 0.04f;
        CollisionFlags flags = controller->Move(velocity * dt);
        Vector3 p = transform()->position();
        if (HasFlag(flags, CollisionFlags::Sides) || std::fabs(p.x) > half || std::fabs(p.z) > half)
            velocity = Vector3{-velocity.z, 0, velocity.x};  // turn when held back
        seen += Physics::OverlapSphereNonAlloc(p + Vector3{0, 1, 0}, 1.5f, nearby, kCharacterMask);
        sighted ^= Physics::Raycast(p + Vector3{0, 1, 0}, velocity, 6.0f, kSightMask).has_value();
    }
};

struct Shot : Component, ITriggerHandler {
    float half = 0;
    int contacts = 0;
    void FixedUpdate() override {
        Vector3 p = transform()->position();
        if (std::fabs(p.x) > half || std::fabs(p.z) > half) transform()->SetPosition({-p.x * 0.9f, 1, -p.z * 0.9f});
    }
    void OnTriggerEnter(Collider&) override { ++contacts; }
};

// A square room with the same density of characters at any count: 30 in 20 x 20.
void BuildRoom(int characters) {
    BenchRng rng(7);
    const float side = std::sqrt(400.0f / 30.0f * static_cast<float>(characters));
    const float half = side * 0.5f;
    GameObject::Create("ground")->AddComponent<GroundCollider>();
    for (int i = 0; i < 4; ++i) {
        GameObject* wall = GameObject::Create("wall");
        wall->SetLayer(kObstacles);
        float along = (i % 2 == 0) ? 1.0f : 0.0f;
        float sign = i < 2 ? 1.0f : -1.0f;
        wall->transform()->SetPosition({sign * (half + 1) * (1 - along), 1, sign * (half + 1) * along});
        wall->AddComponent<BoxCollider>()->SetSize({along > 0 ? side + 4 : 2, 2, along > 0 ? 2 : side + 4});
    }
    for (int i = 0; i < characters / 10; ++i) {
        GameObject* pillar = GameObject::Create("pillar");
        pillar->SetLayer(kObstacles);
        pillar->transform()->SetPosition({rng.Uniform(-half, half), 1.5f, rng.Uniform(-half, half)});
        pillar->transform()->SetRotation(Quaternion::Euler(0, rng.Uniform(0, 90), 0));
        pillar->AddComponent<BoxCollider>()->SetSize({1, 3, 1});
    }
    for (int i = 0; i < characters; ++i) {
        GameObject* go = GameObject::Create("character");
        go->SetLayer(kCharacters);
        go->transform()->SetPosition({rng.Uniform(-half, half), 0, rng.Uniform(-half, half)});
        auto* cc = go->AddComponent<CharacterController>();
        cc->SetRadius(0.4f);
        cc->SetHeight(2);
        cc->SetCenter({0, 1, 0});
        auto* w = go->AddComponent<Walker>();
        w->controller = cc;
        w->half = half;
        float angle = rng.Uniform(0, 6.2831853f);
        w->velocity = Vector3{std::cos(angle), 0, std::sin(angle)} * 4.0f;
    }
    for (int i = 0; i < characters / 10; ++i) {
        GameObject* go = GameObject::Create("shot");
        go->SetLayer(kShots);
        go->transform()->SetPosition({rng.Uniform(-half, half), 1, rng.Uniform(-half, half)});
        auto* s = go->AddComponent<SphereCollider>();
        s->SetRadius(0.3f);
        s->SetIsTrigger(true);
        auto* body = go->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        float angle = rng.Uniform(0, 6.2831853f);
        body->SetVelocity(Vector3{std::cos(angle), 0, std::sin(angle)} * 12.0f);
        go->AddComponent<Shot>()->half = half;
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    const int characters = static_cast<int>(state.range(0));
    Engine engine;
    BuildRoom(characters);
    engine.Step(0.04);  // start hooks, first contacts
    for (auto _ : state) engine.Step(0.04);  // exactly one fixed step per frame
    state.counters["characters"] = characters;
}
BENCHMARK(BM_PhysicsStep)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double small = reporter.Us("BM_PhysicsStep/30"), large = reporter.Us("BM_PhysicsStep/300");
    if (small > 0 && large > 0)
        std::printf("physics step: 30 characters %.2f us (target <= 8), 300 characters %.2f us (target <= 80), "
                    "ratio %.1f (10 is linear)\n",
                    small, large, large / small);
    return 0;
}
