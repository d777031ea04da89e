#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/core/UiSystem.h"

namespace engine {
namespace {
// Live engines in creation order; the newest is current unless a scope says otherwise.
std::vector<Engine*>& LiveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}
Engine* g_scoped = nullptr;
uint32_t g_nextEngineId = 1;
// Tolerance for the fixed-step catch-up, so rounding in the summed frame times never drops
// or adds a step at a boundary.
constexpr double kStepTolerance = 1e-7;
} // namespace

// Makes an engine current while it runs a frame or its hooks, so that what they create and
// the clocks they read are its own.
class Engine::CurrentScope {
public:
    explicit CurrentScope(Engine* engine) : m_saved(g_scoped) {
        g_scoped = engine;
        RefreshCurrent();
    }
    ~CurrentScope() {
        g_scoped = m_saved;
        RefreshCurrent();
    }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

private:
    Engine* m_saved;
};

Engine::Engine(std::shared_ptr<IClock> clock) : m_id(g_nextEngineId++) {
    if (!clock) {
        auto manual = std::make_shared<ManualClock>();
        m_manualClock = manual.get();
        clock = std::move(manual);
    }
    m_clock = std::move(clock);
    if (!m_manualClock) m_manualClock = dynamic_cast<ManualClock*>(m_clock.get());
    m_lastRealtime = m_clock->RealtimeSeconds();
    m_time.realtimeSinceStartup = m_lastRealtime;
    m_scheduler = std::make_unique<RoutineScheduler>(*this);
    LiveEngines().push_back(this);
    RefreshCurrent();
}

Engine::~Engine() {
    {
        CurrentScope scope(this);
        m_scheduler->StopAll();
        // Destroy every object; their hooks run with this engine current. Objects a destroy
        // hook creates are destroyed in the next round.
        for (int round = 0; round < 8; ++round) {
            std::vector<GameObject*> roots = RootObjects();
            if (roots.empty()) break;
            for (GameObject* go : roots) GameObject::DestroyImmediate(go);
        }
        m_scheduler->StopAll();
        m_pendingDestroy.clear();
        m_pendingStart.clear();
        m_graveyard.clear();
        m_objects.clear();
        m_scheduler.reset();
    }
    std::erase(LiveEngines(), this);
    RefreshCurrent();
}

void Engine::RefreshCurrent() {
    if (g_scoped) {
        s_current = g_scoped;
    } else {
        const auto& live = LiveEngines();
        s_current = live.empty() ? nullptr : live.back();
    }
    Time::s_state = s_current ? &s_current->m_time : &Time::kNone;
}

Engine* Engine::FindLive(uint32_t id) {
    for (Engine* e : LiveEngines())
        if (e->m_id == id) return e;
    return nullptr;
}

void Engine::SetFixedDeltaTime(float step) {
    if (!(step > 0) || step == m_time.fixedDeltaTime) return;
    m_fixedBaseTime = m_time.fixedTime;
    m_fixedStepsSinceBase = 0;
    m_time.fixedDeltaTime = step;
}

PhysicsWorld& Engine::MakePhysics() {
    m_physics = std::make_unique<PhysicsWorld>();
    m_physicsWorld = m_physics.get();
    return *m_physicsWorld;
}

UiSystem& Engine::MakeUi() {
    m_ui = std::make_unique<UiSystem>(*this);
    return *m_ui;
}

void Engine::RegisterObject(std::shared_ptr<GameObject> object) {
    uint64_t id = object->InstanceId();
    m_objects.emplace(id, std::move(object));
}

void Engine::UnregisterObject(GameObject* object) {
    auto it = m_objects.find(object->InstanceId());
    if (it == m_objects.end()) return;
    m_graveyard.push_back(std::move(it->second));
    m_objects.erase(it);
}

void Engine::Bury(std::shared_ptr<Object> object) { m_graveyard.push_back(std::move(object)); }

void Engine::QueueDestroy(std::shared_ptr<Object> object) { m_pendingDestroy.push_back(std::move(object)); }

namespace {
constexpr uint8_t kPhaseBits[3] = {HookBits::Update, HookBits::FixedUpdate, HookBits::LateUpdate};
constexpr int kUpdatePhase = 0, kFixedPhase = 1, kLatePhase = 2;
} // namespace

void Engine::AddBehaviour(Component* c) {
    if (c->m_updateSlot >= 0) return;
    c->m_updateSlot = static_cast<int32_t>(m_behaviours.size());
    m_behaviours.push_back(c);
    ++m_behaviourCount;
    for (int phase = 0; phase < 3; ++phase) {
        if (!(c->m_hooks & kPhaseBits[phase])) continue;
        c->m_phaseSlot[phase] = static_cast<int32_t>(m_phases[phase].size());
        m_phases[phase].push_back(c);
        ++m_phaseCount[phase];
    }
}

void Engine::RemoveBehaviour(Component* c) {
    if (c->m_updateSlot < 0) return;
    m_behaviours[static_cast<size_t>(c->m_updateSlot)] = nullptr;
    c->m_updateSlot = -1;
    --m_behaviourCount;
    m_removedSinceCompact = true;
    for (int phase = 0; phase < 3; ++phase) {
        if (c->m_phaseSlot[phase] < 0) continue;
        m_phases[phase][static_cast<size_t>(c->m_phaseSlot[phase])] = nullptr;
        c->m_phaseSlot[phase] = -1;
        --m_phaseCount[phase];
    }
}

void Engine::QueueStart(Component* c) { m_pendingStart.emplace_back(c); }

namespace {
// A list keeps the holes its removed components leave (the passes skip them) until they make
// up a good part of it: pooled objects come and go every few frames, and closing the holes
// each time would walk the whole list for one entry.
bool WorthCompacting(size_t size, size_t live) {
    const size_t holes = size - live;
    return holes > 16 && holes * 4 > size;
}

// Closes the holes, keeping the order; slot(c) is where the component keeps its index.
template <class Slot> void Compact(std::vector<Component*>& list, size_t live, Slot&& slot) {
    // Holes at the end go at no cost.
    while (!list.empty() && !list.back()) list.pop_back();
    if (!WorthCompacting(list.size(), live)) return;
    size_t out = 0;
    for (Component* c : list) {
        if (!c) continue;
        slot(c) = static_cast<int32_t>(out);
        list[out++] = c;
    }
    list.resize(out);
}
} // namespace

void Engine::CompactLists() {
    m_removedSinceCompact = false;
    if (m_behaviours.size() != m_behaviourCount)
        Compact(m_behaviours, m_behaviourCount, [](Component* c) -> int32_t& { return c->m_updateSlot; });
    for (int phase = 0; phase < 3; ++phase)
        if (m_phases[phase].size() != m_phaseCount[phase])
            Compact(m_phases[phase], m_phaseCount[phase],
                    [phase](Component* c) -> int32_t& { return c->m_phaseSlot[phase]; });
}

template <class F> void Engine::ForEachBehaviour(F&& f) {
    // Components enabled during the pass join from the next pass.
    const size_t n = m_behaviours.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = m_behaviours[i]) f(c);
}

template <class F> void Engine::ForEachInPhase(int phase, F&& f) {
    // As ForEachBehaviour: those enabled during the pass join from the next pass.
    const std::vector<Component*>& list = m_phases[phase];
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = list[i]) f(c);
}

void Engine::RunQueuedStarts() {
    while (!m_pendingStart.empty()) {
        auto pending = std::move(m_pendingStart);
        m_pendingStart.clear();
        for (auto& ref : pending) {
            Component* c = ref.Get();
            if (!c || c->m_started || !c->m_active) continue;
            c->m_started = true;
            c->Start();
        }
    }
}

void Engine::RunQueuedDestroys() {
    while (!m_pendingDestroy.empty()) {
        auto pending = std::move(m_pendingDestroy);
        m_pendingDestroy.clear();
        for (auto& obj : pending) {
            if (obj->IsDestroyed()) continue;
            if (auto* go = dynamic_cast<GameObject*>(obj.get()))
                GameObject::DestroyImmediate(go);
            else if (auto* c = dynamic_cast<Component*>(obj.get()))
                GameObject::DestroyImmediate(c);
        }
    }
}

void Engine::RunFixedStepHooks() {
    // The list does not change shape while the hooks run: a removed hook is only emptied (its
    // function may be the one running), an added one waits in m_addedHooks.
    m_runningHooks = true;
    const size_t n = m_fixedHooks.size();
    for (size_t i = 0; i < n; ++i)
        if (m_fixedHooks[i].id != 0) m_fixedHooks[i].run();
    m_runningHooks = false;
    if (m_hooksRemoved) {
        std::erase_if(m_fixedHooks, [](const FixedHook& h) { return h.id == 0; });
        m_hooksRemoved = false;
    }
    for (auto& h : m_addedHooks) m_fixedHooks.push_back(std::move(h));
    m_addedHooks.clear();
}

void Engine::Step(double realDelta) {
    CurrentScope scope(this);
    if (realDelta < 0) realDelta = 0;
    if (m_manualClock) m_manualClock->Advance(realDelta);
    double now = m_clock->RealtimeSeconds();
    m_lastRealtime = now;
    m_time.realtimeSinceStartup = now;
    ++m_time.frameCount;

    m_time.unscaledDeltaTime = static_cast<float>(realDelta);
    m_time.unscaledTime += realDelta;
    double capped = std::min(realDelta, static_cast<double>(m_time.maximumDeltaTime));
    double scaled = capped * m_time.timeScale;
    m_time.deltaTime = static_cast<float>(scaled);
    m_time.time += scaled;

    RunPendingStarts();
    if (m_ui) m_ui->BeginFrame();

    // Fixed steps catch up with scaled time; none while the time scale is 0. The step size is
    // read each time round, since a fixed update may change it.
    while (m_fixedBaseTime + static_cast<double>(m_fixedStepsSinceBase + 1) * m_time.fixedDeltaTime <=
           m_time.time + kStepTolerance) {
        ++m_fixedStepsSinceBase;
        ++m_time.fixedStepCount;
        m_time.fixedTime = m_fixedBaseTime + static_cast<double>(m_fixedStepsSinceBase) * m_time.fixedDeltaTime;
        m_time.inFixedStep = true;
        ForEachInPhase(kFixedPhase, [](Component* c) { c->FixedUpdate(); });
        if (m_physics) m_physics->Step(m_time.fixedDeltaTime);
        RunFixedStepHooks();
        m_scheduler->ResumeFixedStep();
        m_time.inFixedStep = false;
        RunPendingStarts();
    }

    m_scheduler->BeginUpdatePass();
    ForEachInPhase(kUpdatePhase, [](Component* c) {
        if (c->m_started) c->Update();
    });
    m_scheduler->ResumeFrame(m_time.time, m_time.realtimeSinceStartup);
    ForEachInPhase(kLatePhase, [](Component* c) {
        if (c->m_started) c->LateUpdate();
    });
    if (m_ui) m_ui->RunPass();
    if (m_draw) m_draw();
    m_scheduler->ResumeEndOfFrame();
    RunDeferredDestroys();
    CompactBehaviours();
    m_graveyard.clear();
}

void Engine::StepFrames(int frames, double realDelta) {
    for (int i = 0; i < frames; ++i) Step(realDelta);
}

void Engine::Tick() { Step(m_clock->RealtimeSeconds() - m_lastRealtime); }

void Engine::RunRealtime(const std::function<bool()>& keepGoing) {
    using namespace std::chrono;
    auto next = steady_clock::now();
    while (!m_quit && keepGoing()) {
        Tick();
        int fps = m_time.targetFrameRate > 0 ? m_time.targetFrameRate : 30;
        next += duration_cast<steady_clock::duration>(duration<double>(1.0 / fps));
        std::this_thread::sleep_until(next);
    }
}

int Engine::AddFixedStepHook(std::function<void()> hook) {
    int id = m_nextHookId++;
    (m_runningHooks ? m_addedHooks : m_fixedHooks).push_back(FixedHook{id, std::move(hook)});
    return id;
}

void Engine::RemoveFixedStepHook(int id) {
    if (id <= 0) return;
    if (std::erase_if(m_addedHooks, [id](const FixedHook& h) { return h.id == id; }) > 0) return;
    if (!m_runningHooks) {
        std::erase_if(m_fixedHooks, [id](const FixedHook& h) { return h.id == id; });
        return;
    }
    for (auto& h : m_fixedHooks)
        if (h.id == id) {
            h.id = 0;
            m_hooksRemoved = true;
        }
}

void Engine::Pause(bool paused) {
    CurrentScope scope(this);
    ForEachBehaviour([paused](Component* c) { c->OnApplicationPause(paused); });
}

void Engine::Quit() {
    if (m_quit) return;
    CurrentScope scope(this);
    ForEachBehaviour([](Component* c) { c->OnApplicationQuit(); });
    m_quit = true;
}

std::vector<GameObject*> Engine::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& [id, go] : m_objects) {
        (void)id;
        if (!go->IsDestroyed() && !go->transform()->parent()) out.push_back(go.get());
    }
    return out;
}

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> out;
    for (auto& [id, go] : m_objects) {
        (void)id;
        if (!go->IsDestroyed()) out.push_back(go.get());
    }
    return out;
}

void Engine::DestroySceneObjects() {
    CurrentScope scope(this);
    for (GameObject* go : RootObjects())
        if (!go->persistent()) GameObject::DestroyImmediate(go);
}

} // namespace engine
