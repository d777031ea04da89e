/*
 * Steps a live Engine through frames and checks what its objects, components, scenes and templates
 * have become. Each test builds its Engine before its first Create, and the static calls on
 * GameObject and Scenes are then made without naming that engine. The lifecycle tests attach a
 * component that writes hook names into a vector declared before the engine, and compare that
 * vector with the expected order. Others hold Ref handles across a destroy or a scene load and
 * read them afterwards to learn whether the object is gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 30.0;

// The vector is borrowed, not owned, so the entries can still be read once the component has been
// destroyed.
struct Hooks : Component {
    std::vector<std::string>* out = nullptr;
    explicit Hooks(std::vector<std::string>* o) : out(o) {}
    void Awake() override { out->push_back("awake"); }
    void OnEnable() override { out->push_back("enable"); }
    void Start() override { out->push_back("start"); }
    void Update() override { out->push_back("update"); }
    void FixedUpdate() override { out->push_back("fixed"); }
    void LateUpdate() override { out->push_back("late"); }
    void OnDisable() override { out->push_back("disable"); }
    void OnDestroy() override { out->push_back("destroy"); }
    void OnApplicationPause(bool p) override { out->push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { out->push_back("quit"); }
};

using Log_ = std::vector<std::string>;

TEST(ObjectTest, LifecycleHooksRunInOrder) {
    Log_ log; // outlives the engine, whose teardown runs the hooks
    Engine engine;
    auto* go = GameObject::Create("a");
    go->AddComponent<Hooks>(&log);
    // Both hooks have run by the time AddComponent returns; start waits for the first frame.
    EXPECT_EQ(log, (Log_{"awake", "enable"}));
    // 0.04 s is long enough for one fixed step, so fixed shows up once, after start and before
    // update.
    engine.Step(0.04);
    EXPECT_EQ(log, (Log_{"awake", "enable", "start", "fixed", "update", "late"}));
    log.clear();
    engine.Pause(true);
    engine.Pause(false);
    engine.Quit();
    EXPECT_EQ(log, (Log_{"pause", "resume", "quit"}));
    log.clear();
    // Both hooks run inside this call, with no frame stepped in between.
    GameObject::DestroyImmediate(go);
    EXPECT_EQ(log, (Log_{"disable", "destroy"}));
}

TEST(ObjectTest, AwakeIsDeferredOnAnInactiveObject) {
    Log_ log; // outlives the engine, whose teardown runs the hooks
    Engine engine;
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    auto* h = go->AddComponent<Hooks>(&log);
    EXPECT_TRUE(log.empty());
    engine.Step(kFrame);
    EXPECT_TRUE(log.empty());
    // Activating runs the awake that was held back and then enable, before the call returns.
    go->SetActive(true);
    EXPECT_EQ(log, (Log_{"awake", "enable"}));
    // The object stays active here; switching off the component alone is enough to stop its
    // updates.
    h->SetEnabled(false);
    EXPECT_EQ(log.back(), "disable");
    log.clear();
    engine.Step(kFrame);
    EXPECT_TRUE(log.empty()) << "a disabled component gets no update";
}

TEST(ObjectTest, DestroyIsDeferredToFrameEndAndImmediateDestroyIsNot) {
    Engine engine;
    auto* a = GameObject::Create("a");
    auto* child = GameObject::Create("child", a->transform());
    Ref<GameObject> ra = a, rc = child;
    // This puts the destruction off to the end of the frame, so the handles turn empty in the Step
    // below and not here.
    GameObject::Destroy(a);
    EXPECT_TRUE(ra) << "still there until the frame ends";
    engine.Step(kFrame);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rc) << "children go with their parent";
    EXPECT_EQ(ra.Get(), nullptr);

    auto* b = GameObject::Create("b");
    Ref<GameObject> rb = b;
    struct C : Component {};
    Ref<Component> comp = b->AddComponent<C>();
    GameObject::DestroyImmediate(b);
    EXPECT_FALSE(rb);
    EXPECT_FALSE(comp) << "a destroyed object's components read as gone";
    EXPECT_TRUE(engine.RootObjects().empty());
}

TEST(ObjectTest, TransformHierarchyAndMaths) {
    Engine engine;
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c");
    parent->transform()->SetPosition({1, 0, 0});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    child->transform()->SetPosition({1, 0, 1});
    // True keeps the world placement, so the child stays at (1,0,1) and its local position is
    // worked out anew.
    child->transform()->SetParent(parent->transform(), true);
    Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.z, 1, 1e-5);
    // Yaw 90 takes right (1,0,0) to (0,0,-1), so undoing it takes the offset (0,0,1) to (-1,0,0).
    Vector3 lp = child->transform()->localPosition(); // (0,0,1) world offset seen from a 90° turned parent
    EXPECT_NEAR(lp.x, -1, 1e-5);
    EXPECT_NEAR(lp.z, 0, 1e-5);
    // Yaw 90 turns forward (0,0,1) to right (1,0,0) in a left-handed y-up frame.
    Vector3 f = parent->transform()->forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_NEAR(f.z, 0, 1e-5);
    EXPECT_FALSE(parent->transform()->SetParent(child->transform())) << "no cycles";
    EXPECT_EQ(parent->transform()->Find("c"), child->transform());

    auto* c2 = GameObject::Create("c2", parent->transform());
    c2->transform()->SetAsFirstSibling();
    EXPECT_EQ(parent->transform()->GetChild(0), c2->transform());
    // The direction need not have unit length: (1,0,1) lies halfway between forward and right,
    // which is a yaw of 45 degrees.
    Quaternion q = Quaternion::LookRotation({1, 0, 1});
    EXPECT_NEAR(q.EulerAngles().y, 45, 1e-3);
}

TEST(ObjectTest, LayersTagsAndSceneSurvival) {
    Engine engine;
    auto* keep = GameObject::Create("keep");
    GameObject::DontDestroyOnLoad(keep);
    auto* gone = GameObject::Create("gone");
    // 40 is out of range and is ignored, leaving the layer at 0; 31 is accepted below.
    gone->SetLayer(40);
    EXPECT_EQ(gone->layer(), 0);
    gone->SetLayer(31);
    EXPECT_EQ(gone->layer(), 31);
    gone->SetTag("Player");
    EXPECT_TRUE(gone->CompareTag("Player"));
    Ref<GameObject> rk = keep, rg = gone;
    bool built = false;
    Scenes::Register("Home", [&] {
        built = true;
        GameObject::Create("home-root");
    });
    // Load runs the builder and removes the object not marked to survive before it returns, so the
    // handles are read without a Step.
    EXPECT_TRUE(Scenes::Load("Home"));
    EXPECT_TRUE(built);
    EXPECT_TRUE(rk);
    EXPECT_FALSE(rg);
    EXPECT_EQ(Scenes::ActiveSceneName(), "Home");
    EXPECT_FALSE(Scenes::Load("Nowhere"));

    Templates::Register("Templates/Test/Box", [](Transform* parent) { return GameObject::Create("Box", parent); });
    auto* box = Templates::Instantiate("Templates/Test/Box", keep->transform());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform()->parent(), keep->transform());
    EXPECT_EQ(Templates::Instantiate("Templates/Missing"), nullptr);
    // List gives the direct entries of a folder in sorted order: Ball comes before Box though
    // registered later, Deep/Cone lies a level too deep, and Templates/Tests merely begins with
    // the same letters.
    Templates::Register("Templates/Test/Ball", [](Transform* parent) { return GameObject::Create("Ball", parent); });
    Templates::Register("Templates/Test/Deep/Cone",
                        [](Transform* parent) { return GameObject::Create("Cone", parent); });
    Templates::Register("Templates/Tests", [](Transform* parent) { return GameObject::Create("X", parent); });
    EXPECT_EQ(Templates::List("Templates/Test"),
              (std::vector<std::string>{"Templates/Test/Ball", "Templates/Test/Box"}));
    // The Home builder refers to the local variable built, so it must not stay registered past
    // this test.
    Scenes::Clear();
    Templates::Clear();
}

TEST(ObjectTest, FindObjectOfTypeSkipsInactive) {
    Engine engine;
    struct Marker : Component {};
    auto* a = GameObject::Create("a");
    auto* ma = a->AddComponent<Marker>();
    a->SetActive(false);
    // The marker still exists; its inactive object hides it from the search until it is switched
    // on again.
    EXPECT_EQ(engine.FindObjectOfType<Marker>(), nullptr);
    a->SetActive(true);
    EXPECT_EQ(engine.FindObjectOfType<Marker>(), ma);
}

// A handle reads as its object exactly while it holds one that is neither destroyed nor freed,
// however it came to be: made, copied, converted, moved from or to, reset.
TEST(ObjectTest, HandlesReadAsGoneOnceTheirObjectIs) {
    struct Marker : Component {};
    Engine engine;
    GameObject* live = GameObject::Create("live");
    Marker* marker = live->AddComponent<Marker>();
    // make yields a handle in the state under test, and reads is the pointer it must give back,
    // null for an empty one.
    struct Case {
        const char* what;
        std::function<Ref<Component>()> make;
        Component* reads;
    };
    const std::vector<Case> cases = {
        {"default", [] { return Ref<Component>(); }, nullptr},
        {"null", [] { return Ref<Component>(nullptr); }, nullptr},
        {"made", [&] { return Ref<Component>(marker); }, marker},
        {"converted", [&] { return Ref<Component>(Ref<Marker>(marker)); }, marker},
        {"copied",
         [&] {
             Ref<Component> r = marker;
             Ref<Component> copy = r;
             return copy;
         },
         marker},
        {"moved to",
         [&] {
             Ref<Component> r = marker;
             Ref<Component> to = std::move(r);
             return to;
         },
         marker},
        {"moved from",
         [&] {
             Ref<Component> r = marker;
             Ref<Component> to = std::move(r);
             return r; // what is left behind
         },
         nullptr},
        {"assigned from",
         [&] {
             Ref<Component> r = marker, to;
             to = std::move(r);
             return r;
         },
         nullptr},
        {"reset",
         [&] {
             Ref<Component> r = marker;
             r.Reset();
             return r;
         },
         nullptr},
    };
    for (const Case& c : cases) {
        const Ref<Component> r = c.make();
        EXPECT_EQ(r.Get(), c.reads) << c.what;
        EXPECT_EQ(static_cast<bool>(r), c.reads != nullptr) << c.what;
    }

    GameObject* doomed = GameObject::Create("doomed");
    const Ref<GameObject> toDoomed = doomed;
    GameObject::DestroyImmediate(doomed);
    // Destroying and freeing are two stages: the object is still held here, so Get cannot rely on
    // expiry alone and must see that it was destroyed.
    EXPECT_FALSE(toDoomed.Weak().expired()) << "held until the frame ends";
    EXPECT_EQ(toDoomed.Get(), nullptr) << "destroyed";
    engine.Step(kFrame);
    EXPECT_TRUE(toDoomed.Weak().expired());
    EXPECT_EQ(toDoomed.Get(), nullptr) << "freed";
}

} // namespace
