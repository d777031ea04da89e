/*
 * Checks which components a frame calls, and in what order, while components are switched, created
 * and destroyed around it. Recorders append a tagged id to one shared log; a test clears the log,
 * steps the engine and compares what was logged with an expected list. One group changes the set
 * from inside an update pass, the other between frames, against a model list kept in enable order.
 * The last test counts an object's trigger handlers instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/ITriggerHandler.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// Update logs the bare id, FixedUpdate puts "f" before it and the pause hook "p", so one list can
// hold several passes and still be split afterwards.
struct Recorder : Component {
    std::string id;
    Calls* calls = nullptr;
    std::function<void()> onUpdate; // run once, at its next update
    Recorder(std::string name, Calls* out) : id(std::move(name)), calls(out) {}
    void Update() override {
        calls->push_back(id);
        // The callable moves to a local before it runs, so the member is already empty during the
        // call. The id was logged first, which is why a shows up in the frame in which it disables
        // itself.
        if (auto f = std::exchange(onUpdate, nullptr)) f();
    }
    void FixedUpdate() override { calls->push_back("f" + id); }
    void OnApplicationPause(bool) override { calls->push_back("p" + id); }
};

// Five recorders a..e on objects of their own; a changes the others during a frame's update pass.
struct Row {
    // Declared first, so destroyed last: the log is already gone when the engine tears its objects
    // down, and a recorder hook that runs then must not write to it.
    Engine engine;
    Calls calls;
    std::vector<Recorder*> r;
    Row() {
        for (const char* name : {"a", "b", "c", "d", "e"})
            r.push_back(GameObject::Create(name)->AddComponent<Recorder>(name, &calls));
    }
    // Takes 'a' to 'e' only, with no range check; 'c' gives index 2.
    Recorder* operator[](char name) const { return r[static_cast<size_t>(name - 'a')]; }
    Calls UpdatesOfNextFrame() {
        calls.clear();
        engine.Step(1.0 / 30.0); // no fixed step: 0.033 s < 0.04 s after the first frame's
        Calls updates;
        // Bare ids are one letter long, so "a" stays while "fa" or "pa" would drop out. A recorder
        // with a longer name would vanish from the result.
        for (auto& c : calls)
            if (c.size() == 1) updates.push_back(c);
        return updates;
    }
};

// The two lists hold the expected update order of the frame in which the change happens and of the
// one after it.
struct MidPassCase {
    const char* name;
    std::function<void(Row&)> change; // run by a inside the pass
    Calls thisFrame, nextFrame;
};

class MidPassChange : public ::testing::TestWithParam<MidPassCase> {};

TEST_P(MidPassChange, TakesEffectAsDocumented) {
    const auto& c = GetParam();
    Row row;
    row.engine.Step(0.04); // starts everyone
    // The first call below uses this up, so the second frame runs without a further change and
    // shows the settled order.
    row['a']->onUpdate = [&] { c.change(row); };
    EXPECT_EQ(row.UpdatesOfNextFrame(), c.thisFrame) << "the frame of the change";
    EXPECT_EQ(row.UpdatesOfNextFrame(), c.nextFrame) << "the frame after";
}

// a runs first, so the others still have their turn ahead when the change comes. One that is
// disabled, deactivated or destroyed at once is skipped in the same pass; one that is created or
// enabled again waits for the next; Destroy lets e run once more.
INSTANTIATE_TEST_SUITE_P(
    Cases, MidPassChange,
    ::testing::Values(MidPassCase{"DisableLater",
                                  [](Row& r) { r['c']->SetEnabled(false); },
                                  {"a", "b", "d", "e"},
                                  {"a", "b", "d", "e"}},
                      MidPassCase{"DisableEarlierAndReenable",
                                  [](Row& r) {
                                      // a has already run in this pass. Enabling it again puts it
                                      // behind e, yet it must not run twice in the frame.
                                      r['a']->SetEnabled(false);
                                      r['a']->SetEnabled(true);
                                  },
                                  {"a", "b", "c", "d", "e"},
                                  {"b", "c", "d", "e", "a"}},
                      MidPassCase{"ReenableLaterMovesItToTheEnd",
                                  [](Row& r) {
                                      // b gives up its place before its turn, so it misses this
                                      // frame altogether and comes after e in the next.
                                      r['b']->SetEnabled(false);
                                      r['b']->SetEnabled(true);
                                  },
                                  {"a", "c", "d", "e"},
                                  {"a", "c", "d", "e", "b"}},
                      MidPassCase{"DeactivateLaterObject",
                                  [](Row& r) { r['d']->gameObject()->SetActive(false); },
                                  {"a", "b", "c", "e"},
                                  {"a", "b", "c", "e"}},
                      MidPassCase{"DestroyLaterNow",
                                  [](Row& r) { GameObject::DestroyImmediate(r['e']->gameObject()); },
                                  {"a", "b", "c", "d"},
                                  {"a", "b", "c", "d"}},
                      MidPassCase{"DestroyLaterDeferred",
                                  [](Row& r) { GameObject::Destroy(r['e']->gameObject()); },
                                  {"a", "b", "c", "d", "e"},
                                  {"a", "b", "c", "d"}},
                      MidPassCase{"CreateNew",
                                  [](Row& r) { GameObject::Create("f")->AddComponent<Recorder>("f", &r.calls); },
                                  {"a", "b", "c", "d", "e"},
                                  {"a", "b", "c", "d", "e", "f"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Pooled objects going in and out of play, many per frame and in a shifting pattern, or a few
// now and then with quiet frames between (holes too few to close wait across frames while new
// components join behind them): every pass keeps calling exactly the active components in the
// order they were enabled, however the engine's lists are kept.
struct ChurnCase {
    const char* name;
    // Counts toggles, not distinct objects: the same one may be drawn twice in a frame.
    std::function<unsigned(int frame, unsigned random)> changes; // pool objects toggled before the frame
};

class PoolChurn : public ::testing::TestWithParam<ChurnCase> {};

TEST_P(PoolChurn, KeepsEnableOrderInEveryPass) {
    Engine engine;
    Calls calls;
    constexpr int kPool = 80;
    std::vector<Recorder*> pool;
    std::vector<std::string> active; // the model: enable order
    for (int i = 0; i < kPool; ++i) {
        pool.push_back(GameObject::Create("pooled")->AddComponent<Recorder>(std::to_string(i), &calls));
        active.push_back(std::to_string(i));
    }
    engine.Step(0.04);
    unsigned seed = 12345;
    auto next = [&seed] {
        // A fixed seed and wrapping unsigned arithmetic repeat the same sequence on each run, so a
        // failing frame can be reproduced.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (int frame = 0; frame < 60; ++frame) {
        const unsigned changes = GetParam().changes(frame, next());
        for (unsigned k = 0; k < changes; ++k) {
            // An active object drawn twice ends up active again but at the end of the order, which
            // the model follows too.
            Recorder* r = pool[next() % kPool];
            GameObject* go = r->gameObject();
            go->SetActive(!go->activeSelf());
            // Mirrors the engine's rule: activation appends, deactivation removes without
            // reordering the rest. The find must hit, since erasing end() is undefined; it does as
            // long as the model and activeSelf agree.
            if (go->activeSelf())
                active.push_back(r->id);
            else
                active.erase(std::find(active.begin(), active.end(), r->id));
        }
        calls.clear();
        engine.Step(0.04); // one fixed step and one update pass
        Calls fixed, updates;
        // Ids here are decimal numbers, so a leading 'f' can only be the tag: "f17" goes to the
        // fixed list as "17".
        for (const auto& c : calls) (c[0] == 'f' ? fixed : updates).push_back(c[0] == 'f' ? c.substr(1) : c);
        ASSERT_EQ(updates, active) << "update pass of frame " << frame;
        ASSERT_EQ(fixed, active) << "fixed pass of frame " << frame;
        calls.clear();
        // Nothing resumes the engine between frames, so the test also relies on the hooks running
        // at each repeated call and on Step still running its passes.
        engine.Pause(true);
        for (auto& c : calls) c.erase(0, 1);
        ASSERT_EQ(calls, active) << "pause hooks after frame " << frame;
        // Only active components count, not the whole pool of 80.
        ASSERT_EQ(engine.BehaviourCount(), active.size());
    }
}

// The first two cases toggle 1 to 30 times in a busy frame. The last stays quiet for three
// remainders of five and otherwise toggles at most twice: 14 gives 14 % 5 = 4, then 14 % 3 = 2
// toggles.
INSTANTIATE_TEST_SUITE_P(
    Cases, PoolChurn,
    ::testing::Values(ChurnCase{"ManyEveryFrame", [](int, unsigned random) { return 1 + random % 30; }},
                      ChurnCase{"ManyEveryFourthFrame",
                                [](int frame, unsigned random) { return frame % 4 == 0 ? 1 + random % 30 : 0u; }},
                      ChurnCase{"FewWithQuietFrames",
                                [](int, unsigned random) { return random % 5 < 3 ? 0u : random % 3; }}),
    [](const auto& info) { return std::string(info.param.name); });

struct Handler : Component, ITriggerHandler {};
struct Plain : Component {};

TEST(BehaviourDispatch, TriggerHandlerCountFollowsAttachAndDestroy) {
    Engine engine;
    GameObject* go = GameObject::Create("holder");
    EXPECT_EQ(go->triggerHandlerCount(), 0);
    go->AddComponent<Plain>();
    auto* first = go->AddComponent<Handler>();
    auto* second = go->AddComponent<Handler>();
    EXPECT_EQ(go->triggerHandlerCount(), 2);
    second->SetEnabled(false);
    EXPECT_EQ(go->triggerHandlerCount(), 2) << "a disabled handler is still one of its components";
    // Immediate destruction lowers the count at once, whereas Destroy below leaves it until the
    // next Step has finished.
    GameObject::DestroyImmediate(first);
    EXPECT_EQ(go->triggerHandlerCount(), 1);
    GameObject::Destroy(second);
    EXPECT_EQ(go->triggerHandlerCount(), 1) << "until the frame ends";
    engine.Step(0.04);
    EXPECT_EQ(go->triggerHandlerCount(), 0);

    GameObject* inactive = GameObject::Create("inactive");
    inactive->SetActive(false);
    inactive->AddComponent<Handler>();
    EXPECT_EQ(inactive->triggerHandlerCount(), 1) << "counted before it ever wakes";
    GameObject::DestroyImmediate(inactive);
    EXPECT_EQ(inactive->triggerHandlerCount(), 0); // still held until the frame ends
}

} // namespace
