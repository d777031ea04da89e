/*
 * Checks when colliders hear trigger entries and exits, in what order, and how rigid bodies move
 * in a fixed step. The tests build an Engine first, then the objects in it, then step it by hand
 * and compare a log of strings with the exact expected sequence. Listener components write that
 * log through a pointer to the test's own vector, so event order matters as much as content. Layer
 * collision settings are static in Physics and survive the Engine, so tests that change them put
 * them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using namespace physics_test;

namespace {

// The expected numbers rely on one Step(kStep) running exactly one fixed step: a body at 2 units
// per second moves 2 * 0.04 = 0.08.
constexpr double kStep = 0.04;

// Records the trigger events its object hears as "enter:<other>" and "exit:<other>".
struct Listener : Component, ITriggerHandler {
    // May stay null when a test needs just the callbacks; the vector belongs to the test.
    std::vector<std::string>* events = nullptr;
    std::function<void(Collider&)> onEnter, onExit;
    void OnTriggerEnter(Collider& other) override {
        // Logged before the callback runs, because the callback may deactivate this object or
        // destroy the other one, after which its name can't be read.
        if (events) events->push_back(name() + " enter:" + other.gameObject()->name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        if (events) events->push_back(name() + " exit:" + other.gameObject()->name());
        if (onExit) onExit(other);
    }
};

// A trigger sphere flying at a constant velocity.
SphereCollider* MakeShot(const std::string& name, Vector3 at, float radius, Vector3 velocity) {
    // The last two arguments put the sphere on layer 0 and make it a trigger.
    auto* s = MakeSphere(name, at, radius, 0, true);
    auto* body = s->gameObject()->AddComponent<Rigidbody>();
    // With gravity on, the velocity would change in each step and the shot would leave its
    // straight line.
    body->SetUseGravity(false);
    body->SetVelocity(velocity);
    return s;
}

// Keeps the address of the caller's vector, which must outlive the steps that follow. The listener
// is returned so that a test can add callbacks.
Listener* Listen(Collider* c, std::vector<std::string>& events) {
    auto* l = c->gameObject()->AddComponent<Listener>();
    l->events = &events;
    return l;
}

TEST(TriggerContacts, AShotThroughALineHearsEachEntryAndExitOnce) {
    Engine engine;
    std::vector<std::string> events;
    // Bodies 2 apart along x; the shot (radius 0.2) moves 0.2 per step.
    for (int i = 0; i < 3; ++i) Listen(MakeBody("m" + std::to_string(i), {2.0f + 2 * i, 0, 0}), events);
    Listen(MakeShot("shot", {0, 1, 0}, 0.2f, {5, 0, 0}), events);

    engine.StepFrames(40, kStep); // 1.6 s: 8 units, past every body
    // In a pair the shot hears before the body. The bodies stand far enough apart that the exit
    // from one comes before the entry to the next.
    const std::vector<std::string> expected{"shot enter:m0", "m0 enter:shot", "shot exit:m0", "m0 exit:shot",
                                            "shot enter:m1", "m1 enter:shot", "shot exit:m1", "m1 exit:shot",
                                            "shot enter:m2", "m2 enter:shot", "shot exit:m2", "m2 exit:shot"};
    EXPECT_EQ(events, expected);
}

TEST(TriggerContacts, EnteringAgainIsANewEntry) {
    Engine engine;
    std::vector<std::string> events;
    auto* target = MakeSphere("target", {0, 0, 0}, 0.5f);
    auto* shot = MakeShot("shot", {3, 0, 0}, 0.5f, {0, 0, 0});
    Listen(shot, events);
    auto* t = shot->transform();

    // The radii add up to 1, so centres 0.9 apart touch and centres 3 apart don't.
    t->SetPosition({0.9f, 0, 0});
    engine.Step(kStep);
    t->SetPosition({0.5f, 0, 0}); // still inside
    engine.Step(kStep);
    t->SetPosition({3, 0, 0});
    engine.Step(kStep);
    // 0.99 is just under the sum of the radii, so this is a second entry, now from above.
    t->SetPosition({0, 0.99f, 0});
    engine.Step(kStep);
    EXPECT_EQ(events, (std::vector<std::string>{"shot enter:target", "shot exit:target", "shot enter:target"}));

    // Switching the shot off ends the contact without an exit; on again, a new entry.
    events.clear();
    shot->SetEnabled(false);
    engine.Step(kStep);
    shot->SetEnabled(true);
    engine.Step(kStep);
    // The same holds when the other side goes: no exit on deactivation, and a new entry once it is
    // back.
    target->gameObject()->SetActive(false);
    engine.Step(kStep);
    target->gameObject()->SetActive(true);
    engine.Step(kStep);
    EXPECT_EQ(events, (std::vector<std::string>{"shot enter:target", "shot enter:target"}));
}

// A handler that takes colliders out of the world and puts them back, each into the slot the
// other had, loses none of the exits still to come: contacts follow the colliders, not the
// places they are filed in.
TEST(TriggerContacts, ExitsStillReachCollidersThatAHandlerRefiled) {
    Engine engine;
    std::vector<std::string> events;
    auto* a = MakeBody("a", {0.5f, 0, 0});
    auto* b = MakeBody("b", {-0.5f, 0, 0});
    Listen(a, events);
    Listen(b, events);
    auto* shot = MakeShot("shot", {0, 1, 0}, 1.0f, {});
    auto* l = Listen(shot, events);
    engine.Step(kStep);
    // Both contacts must exist before the move, or the exits below would prove nothing.
    ASSERT_EQ(events, (std::vector<std::string>{"shot enter:a", "a enter:shot", "shot enter:b", "b enter:shot"}));

    events.clear();
    // The guard makes the swap happen once, during the exit from a, while three of the four exits
    // are still to be delivered.
    l->onExit = [a, b](Collider& other) {
        if (&other != a) return;
        // The order makes the swap: a is taken out last and b put back first, so b gets the slot
        // that a has just left.
        b->SetEnabled(false);
        a->SetEnabled(false);
        b->SetEnabled(true); // into a's old slot
        a->SetEnabled(true); // into b's
    };
    shot->transform()->SetPosition({0, 1, 10});
    engine.Step(kStep);
    EXPECT_EQ(events, (std::vector<std::string>{"shot exit:a", "a exit:shot", "shot exit:b", "b exit:shot"}));
}

TEST(TriggerContacts, AContactNeedsABodyOrControllerOnOneSideAndLayersThatTouch) {
    Engine engine;
    std::vector<std::string> events;
    Listen(MakeSphere("box trigger", {0, 0, 0}, 0.5f, 0, true), events);
    // The box spans x from 0 to 1 and does overlap the sphere, so the missing event comes from
    // neither side having a body or controller.
    MakeBox("crate", {0.5f, 0, 0}, {1, 1, 1});               // static: no contact
    MakeBody("walker", {0, -0.5f, 0.5f}, 4);                 // a controller: contact
    auto* ghost = MakeShot("ghost", {0, 0.3f, 0}, 0.3f, {}); // a body on an ignored layer
    ghost->gameObject()->SetLayer(6);
    Physics::IgnoreLayerCollision(0, 6);
    engine.Step(kStep);
    EXPECT_EQ(events, (std::vector<std::string>{"box trigger enter:walker"}));
    // All bits but bit 0 are set, which also requires that no earlier test left layer 6 ignoring
    // another layer.
    EXPECT_EQ(Physics::GetLayerCollisionMask(6), static_cast<int32_t>(~1u));
    Physics::IgnoreLayerCollision(0, 6, false); // the setting outlives this engine
}

TEST(TriggerContacts, TheLayerMatrixSetBeforeAnyEngineHolds) {
    // Set with no world, as start-up code does before the engine exists.
    Physics::IgnoreLayerCollision(3, 7);
    // Asked with the layers swapped: the setting belongs to the pair, not to a direction.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 3));
    {
        Engine engine;
        EXPECT_TRUE(engine.Physics().layerCollisions().GetIgnoreLayerCollision(3, 7));
        std::vector<std::string> events;
        Listen(MakeSphere("zone", {0, 0, 0}, 1.0f, 3, true), events);
        MakeBody("ignored", {0, -0.5f, 0}, 7);
        MakeBody("felt", {0.5f, -0.5f, 0}, 4);
        engine.Step(kStep);
        EXPECT_EQ(events, (std::vector<std::string>{"zone enter:felt"}));
    }
    // Undone after the inner engine is gone, so the next engine must pick up the cleared setting
    // as it did the set one.
    Physics::IgnoreLayerCollision(3, 7, false);
    Engine later;
    EXPECT_FALSE(later.Physics().layerCollisions().GetIgnoreLayerCollision(3, 7));
}

TEST(TriggerContacts, TriggerPairsAndSameObjectColliders) {
    Engine engine;
    std::vector<std::string> events;
    auto* shot = MakeShot("shot", {0, 0, 0}, 0.5f, {});
    Listen(shot, events);
    // It lies inside the first collider yet gives no event. At radius 0.1 it also stops short of
    // the other sphere, which begins at 0.8 - 0.5 = 0.3, so that one hears a single entry.
    shot->gameObject()->AddComponent<SphereCollider>()->SetRadius(0.1f); // its own second collider
    Listen(MakeSphere("box", {0.8f, 0, 0}, 0.5f, 0, true), events);      // another trigger
    engine.Step(kStep);
    EXPECT_EQ(events, (std::vector<std::string>{"shot enter:box", "box enter:shot"}));
}

TEST(TriggerContacts, AHandlerThatEndsAContactStopsTheRestOfItsEvents) {
    Engine engine;
    std::vector<std::string> events;
    Listen(MakeBody("a", {1, 0, 0}), events);
    Listen(MakeBody("b", {-1, 0, 0}), events);
    auto* shot = MakeShot("shot", {0, 1, 0}, 1.0f, {});
    auto* l = Listen(shot, events);
    // Removed after its first contact, the way a shot that hits once is.
    l->onEnter = [shot](Collider&) { shot->gameObject()->SetActive(false); };
    engine.Step(kStep);
    EXPECT_EQ(events, (std::vector<std::string>{"shot enter:a"}));

    // A handler destroying the other object at once is safe too.
    events.clear();
    shot->gameObject()->SetActive(true);
    // This ends one contact, not the shot: a is gone before it can hear its entry, but the shot
    // still goes on to b.
    l->onEnter = [](Collider& other) { GameObject::DestroyImmediate(other.gameObject()); };
    engine.Step(kStep);
    EXPECT_EQ(events, (std::vector<std::string>{"shot enter:a", "shot enter:b"}));
    // Triggers are ignored in the query, so the shot itself doesn't count and an empty result
    // means both bodies are gone.
    EXPECT_TRUE(Physics::OverlapSphere({0, 1, 0}, 2, ~0, QueryTriggerInteraction::Ignore).empty());
}

TEST(TriggerContacts, EventsComeAfterTheFixedUpdatesAndBeforeFixedStepRoutines) {
    Engine engine;
    std::vector<std::string> order;
    struct Mover : Component {
        std::vector<std::string>* order = nullptr;
        void FixedUpdate() override {
            order->push_back("fixed update");
            transform()->SetPosition({0, 0, 0}); // moved into the target here
        }
    };
    MakeSphere("target", {0, 0, 0}, 0.5f);
    auto* shot = MakeShot("shot", {5, 0, 0}, 0.5f, {});
    auto* mover = shot->gameObject()->AddComponent<Mover>();
    mover->order = &order;
    // The log pointer stays null here, so this callback alone records the entry.
    shot->gameObject()->AddComponent<Listener>()->onEnter = [&](Collider&) { order.push_back("enter"); };
    // The vector is passed as a parameter, not captured: the lambda object dies at the end of this
    // statement, while a coroutine keeps its parameters in its own frame.
    mover->StartRoutine([](std::vector<std::string>& o) -> Routine {
        co_await NextFixedStep{};
        o.push_back("fixed routine");
    }(order));
    engine.Step(kStep);
    EXPECT_EQ(order, (std::vector<std::string>{"fixed update", "enter", "fixed routine"}));
}

TEST(Rigidbodies, MoveByVelocityAndGravityEachFixedStep) {
    Engine engine;
    auto* flying = GameObject::Create("flying")->AddComponent<Rigidbody>();
    flying->SetUseGravity(false);
    flying->SetVelocity({2, 0, 0});
    auto* falling = GameObject::Create("falling")->AddComponent<Rigidbody>();
    auto* held = GameObject::Create("held")->AddComponent<Rigidbody>();
    held->SetIsKinematic(true);
    held->SetVelocity({1, 1, 1});

    engine.Step(kStep);
    EXPECT_NEAR(flying->position().x, 0.08f, 1e-6f);
    const float g = 9.81f, dt = 0.04f;
    EXPECT_NEAR(falling->velocity().y, -g * dt, 1e-6f);
    // Velocity is updated before position, so the first step already falls by g * dt * dt, about
    // 0.0157.
    EXPECT_NEAR(falling->position().y, -g * dt * dt, 1e-6f);
    engine.Step(kStep);
    // The second step adds 2 * g * dt * dt, since the speed has doubled, which makes 3 in all.
    EXPECT_NEAR(falling->position().y, -3 * g * dt * dt, 1e-5f);
    EXPECT_EQ(held->position(), Vector3::Zero()) << "kinematic bodies ignore their velocity";

    held->MovePosition({3, 4, 5});
    EXPECT_EQ(held->position(), Vector3::Zero()) << "taken at the next step";
    engine.Step(kStep);
    EXPECT_EQ(held->position(), (Vector3{3, 4, 5}));

    Physics::SetGravity({0, 0, 0});
    engine.SetTimeScale(0);
    Vector3 before = flying->position();
    engine.StepFrames(5, kStep);
    EXPECT_EQ(flying->position(), before) << "no steps while the time scale is 0";
    engine.SetTimeScale(1);
    // Time runs again and the velocity is still set, so inactivity alone must hold the body in
    // place.
    flying->gameObject()->SetActive(false);
    engine.Step(kStep);
    EXPECT_EQ(flying->position(), before) << "an inactive body stays";
}

// Many component classes, each its own type: every other one hears trigger contacts, some
// through a second base before it, so that each sits at its own distance inside its object.
struct Padding {
    virtual ~Padding() = default;
    // Takes up room so that the handler base of a Hearer lies further into the object; a pointer
    // to the component can't simply be reused as a pointer to the handler.
    double pad[3] = {};
};
template <int N> struct Bystander : Component {};
template <int N> struct Hearer : Component, Padding, ITriggerHandler {
    int* heard = nullptr;
    void OnTriggerEnter(Collider&) override { ++*heard; }
};

// The fold over the comma operator runs left to right, adding Bystander<0>, Hearer<0>,
// Bystander<1> and so on. Each Hearer counts in its own element, so heard needs one int per N.
template <int... N> void AddMany(GameObject* object, int* heard, std::integer_sequence<int, N...>) {
    ((object->AddComponent<Bystander<N>>(), object->AddComponent<Hearer<N>>()->heard = &heard[N]), ...);
}

TEST(TriggerContacts, EveryHandlerAmongManyComponentClassesHearsOnce) {
    Engine engine;
    constexpr int kKinds = 48;
    int heard[kKinds] = {};
    auto* shot = MakeShot("shot", {0, 1, 0}, 0.3f, {0, 0, 0});
    AddMany(shot->gameObject(), heard, std::make_integer_sequence<int, kKinds>{});
    MakeBody("target", {0.2f, 0, 0});
    // The shot stays inside for three frames, so a count of 1 also shows that staying in contact
    // isn't a new entry.
    engine.StepFrames(3, kStep);
    for (int i = 0; i < kKinds; ++i) EXPECT_EQ(heard[i], 1) << "handler " << i;
}

} // namespace
