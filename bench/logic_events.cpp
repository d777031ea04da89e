// Logic event bus costs: raising an event to 100 subscribers, and a frame that delivers 200
// queued character kills. Targets: <= 2 us per raise, <= 200 us per frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "gameplay/events/EventBus.h"

using namespace GameLogic;

namespace {

// A subscriber doing a little work per event, as the HUD and views do.
struct Listener {
    double total = 0;
    int kills = 0;
    void OnDealtDamage(ICharacterInstance*, ICharacterInstance*, engine::Vector3 pos, double amount) {
        total += amount + pos.x;
    }
    void OnKilled(ICharacterInstance*, ICharacterInstance*) { ++kills; }
};

// The same as a scene component: its handler checks that the component still lives.
class ListenerComponent final : public engine::Component {
public:
    Listener listener;
    void OnDealtDamage(ICharacterInstance* a, ICharacterInstance* b, engine::Vector3 pos, double amount) {
        listener.OnDealtDamage(a, b, pos, amount);
    }
    void OnKilled(ICharacterInstance* a, ICharacterInstance* b) { listener.OnKilled(a, b); }
};

EventBus* MakeBus() { return engine::GameObject::Create("EventBus")->AddComponent<EventBus>(); }

// Argument: 0 plain objects, 1 scene components.
void BM_RaiseTo100Subscribers(benchmark::State& state) {
    engine::Engine engine;
    EventBus* bus = MakeBus();
    std::vector<Listener> plain(100);
    std::vector<ListenerComponent*> components;
    for (int i = 0; i < 100; ++i) {
        if (state.range(0) == 0) {
            bus->SubscribeCharacterDealtDamage(Events::CharacterDealtDamage::Bind<&Listener::OnDealtDamage>(&plain[i]));
        } else {
            auto* c = engine::GameObject::Create("Listener")->AddComponent<ListenerComponent>();
            components.push_back(c);
            bus->SubscribeCharacterDealtDamage(
                Events::CharacterDealtDamage::Bind<&ListenerComponent::OnDealtDamage>(c));
        }
    }
    double amount = 1;
    for (auto _ : state) {
        bus->CharacterDealtDamage(nullptr, nullptr, engine::Vector3{1, 0, 0}, amount);
        amount += 1;
    }
    benchmark::DoNotOptimize(plain.front().total);
}
BENCHMARK(BM_RaiseTo100Subscribers)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// A frame in which 200 kills queued during the frame's physics are delivered to 4 handlers.
void BM_FrameDelivering200QueuedKills(benchmark::State& state) {
    engine::Engine engine;
    EventBus* bus = MakeBus();
    std::vector<ListenerComponent*> listeners;
    for (int i = 0; i < 4; ++i) {
        auto* c = engine::GameObject::Create("Listener")->AddComponent<ListenerComponent>();
        listeners.push_back(c);
        bus->SubscribeCharacterKilled(Events::CharacterKilled::Bind<&ListenerComponent::OnKilled>(c));
    }
    engine.Step(1.0 / 30.0);
    // The budget is wall time: a frame that the machine pre-empted for more than 2 ms leaves
    // the rest to the next frame, as it should; those extra frames are counted apart.
    int64_t extraFrames = 0;
    for (auto _ : state) {
        for (int k = 0; k < 200; ++k) bus->CharacterKilled_Queued(nullptr, nullptr);
        engine.Step(1.0 / 30.0);
        while (bus->QueuedEventCount() != 0) {
            engine.Step(1.0 / 30.0);
            ++extraFrames;
        }
    }
    state.counters["extra_frames"] = static_cast<double>(extraFrames);
    benchmark::DoNotOptimize(listeners.front()->listener.kills);
}
BENCHMARK(BM_FrameDelivering200QueuedKills)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::puts(
        "targets: BM_RaiseTo100Subscribers <= 2 us per raise; BM_FrameDelivering200QueuedKills <= 200 us per frame");
    return 0;
}
