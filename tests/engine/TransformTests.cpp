/*
 * Compares the world placement that Transform reports with one worked out from local values alone,
 * after moves, turns, scalings, reparenting and destruction. Transforms keep world values between
 * reads, so the tests read some nodes first, make a change, and read again to catch a value that
 * should have been dropped. Watchers are checked by counting what they hear of changes at or above
 * their transform. The last tests compare bit patterns instead of numbers, so that a shortcut for
 * simple parents has to give the same signed zeros and non-finite results as the full arithmetic.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

using namespace engine;

namespace {

// The world placement worked out from the local values alone, as the parents stand now.
Vector3 ReferencePoint(const Transform* t, Vector3 p) {
    // Each level scales, then turns, then moves the point, and the walk ends after the root. A
    // null t gives p back unchanged. For example, a root at (5,0,0) with scale 2 and no turn takes
    // (1,0,0) to (7,0,0).
    for (; t; t = t->parent()) p = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), p);
    return p;
}
Vector3 ReferencePosition(const Transform* t) {
    // The walk begins at the parent, because a node's own turn and scale do not move its own
    // origin. A root's local position is returned as it is, with no arithmetic that could alter
    // its bits.
    return t->parent() ? ReferencePoint(t->parent(), t->localPosition()) : t->localPosition();
}
Quaternion ReferenceRotation(const Transform* t) {
    // The parent's rotation stands on the left; quaternion products do not commute, so swapping
    // the two would give another turn.
    return t->parent() ? ReferenceRotation(t->parent()) * t->localRotation() : t->localRotation();
}
Vector3 ReferenceScale(const Transform* t) {
    // Scales multiply part by part with rotations left out, so this is the plain product along the
    // chain: parent (2,3,0.5) and child (1,2,2) give (2,6,1).
    return t->parent() ? Vector3::Scale(ReferenceScale(t->parent()), t->localScale()) : t->localScale();
}

// A small forest: a - b - c - d in a chain, b also has e, and f - g stands apart.
struct Forest {
    Engine engine;
    std::vector<Transform*> nodes;
    // The letter is an index ('a' is 0, 'g' is 6), so this holds while nodes keeps its creation
    // order with nothing erased.
    Transform* operator[](char name) const { return nodes[static_cast<size_t>(name - 'a')]; }

    Forest() {
        auto make = [&](const char* name, Transform* parent) {
            Transform* t = GameObject::Create(name, parent)->transform();
            nodes.push_back(t);
            return t;
        };
        Transform* a = make("a", nullptr);
        Transform* b = make("b", a);
        Transform* c = make("c", b);
        make("d", c);
        make("e", b);
        Transform* f = make("f", nullptr);
        make("g", f);
        // k runs from 1 to 7, so no two nodes share local values. Node a gets position (1,-1,0.5)
        // and scale (1.1,0.95,1.2); node g gets (7,11,3.5) and (1.7,0.65,2.4). No scale part is
        // zero, so a world placement can be carried to a new parent by division.
        float k = 1;
        for (Transform* t : nodes) {
            t->SetLocalPosition({k, 2 * k - 3, 0.5f * k});
            t->SetLocalRotation(Quaternion::Euler(10 * k, 25 * k, 5 * k));
            t->SetLocalScale({1 + 0.1f * k, 1 - 0.05f * k, 1 + 0.2f * k});
            k += 1;
        }
    }
    // Every node's world values, as read now, are exactly the ones worked out afresh.
    void ExpectCurrent(const std::string& step) const {
        // Reading also fills the kept world values, so a call to this sets the stage for the next
        // change as well as checking the last one.
        for (const Transform* t : nodes) {
            const std::string where = step + ", node " + t->gameObject()->name();
            EXPECT_EQ(t->position(), ReferencePosition(t)) << where;
            EXPECT_EQ(t->rotation(), ReferenceRotation(t)) << where;
            EXPECT_EQ(t->lossyScale(), ReferenceScale(t)) << where;
            EXPECT_EQ(t->TransformPoint({0.3f, -1, 2}), ReferencePoint(t, {0.3f, -1, 2})) << where;
        }
    }
};

TEST(TransformTest, KeptWorldPlacementFollowsEveryChangeAboveIt) {
    struct Case {
        const char* name;
        // Read before the change, so that some nodes keep their placement and others do not.
        std::string readFirst;
        std::function<void(Forest&)> change;
    };
    const std::vector<Case> cases = {
        {"root moved", "d",
         [](Forest& f) {
             f['a']->SetLocalPosition({5, 5, 5});
         }},
        {"root turned, only the leaf read before", "d",
         [](Forest& f) { f['a']->SetLocalRotation(Quaternion::Euler(0, 70, 0)); }},
        {"root scaled", "bcde",
         [](Forest& f) {
             f['a']->SetLocalScale({2, 3, 0.5f});
         }},
        {"middle moved in world space", "abcdefg",
         [](Forest& f) {
             f['c']->SetPosition({-4, 1, 9});
         }},
        {"middle turned in world space", "de", [](Forest& f) { f['b']->SetRotation(Quaternion::Euler(30, 0, 0)); }},
        {"leaf moved locally", "d",
         [](Forest& f) {
             f['d']->SetLocalPosition({0, 0, 0});
         }},
        // Everything read first: a change drops only the values it reaches and keeps the others.
        {"middle moved locally, all read", "abcdefg",
         [](Forest& f) {
             f['b']->SetLocalPosition({2, -1, 4});
         }},
        {"middle turned locally, all read", "abcdefg",
         [](Forest& f) { f['b']->SetLocalRotation(Quaternion::Euler(10, 50, 0)); }},
        {"middle scaled locally, all read", "abcdefg",
         [](Forest& f) {
             f['b']->SetLocalScale({0.5f, 2, 3});
         }},
        {"translated and rotated", "cd",
         [](Forest& f) {
             f['b']->Translate({1, 2, 3});
             f['b']->Rotate({0, 15, 0});
         }},
        {"subtree moved under the other tree, world placement kept", "cdg",
         [](Forest& f) { f['c']->SetParent(f['g'], true); }},
        {"subtree moved under the other tree, local values kept", "cdg",
         [](Forest& f) { f['c']->SetParent(f['g'], false); }},
        {"subtree made a root", "bcde", [](Forest& f) { f['b']->SetParent(nullptr, true); }},
        {"subtree moved, then its old parent moved", "cd",
         [](Forest& f) {
             // After the move, b is no longer above c: its change must leave c and d alone, while
             // the turn of f must reach them.
             f['c']->SetParent(f['f'], false);
             f['b']->SetLocalPosition({7, 7, 7});
             f['f']->SetLocalRotation(Quaternion::Euler(0, 0, 40));
         }},
        {"object looks at a point", "d",
         [](Forest& f) {
             f['c']->LookAt(Vector3{3, 0, -3});
         }},
    };
    for (const Case& c : cases) {
        Forest forest;
        // Reads the three world values of the named nodes for their side effect, which is that the
        // nodes then hold kept values; the results are thrown away.
        for (char n : c.readFirst)
            (void)forest[n]->position(), (void)forest[n]->rotation(), (void)forest[n]->lossyScale();
        c.change(forest);
        forest.ExpectCurrent(c.name);
        // Read everything, change once more, read again: values kept from the first read go too.
        c.change(forest);
        // Several changes set fixed values, so a second run may alter nothing. Shifting a and
        // growing f by half gives the nodes below both of them something new to follow.
        forest['a']->SetLocalPosition(forest['a']->localPosition() + Vector3{0.25f, 0, 0});
        forest['f']->SetLocalScale(forest['f']->localScale() * 1.5f);
        forest.ExpectCurrent(std::string(c.name) + ", changed again");
    }
}

TEST(TransformTest, DestroyedMiddleLeavesTheOthersCorrect) {
    Forest forest;
    forest.ExpectCurrent("first read");
    // The pointers are fetched before nodes is trimmed, since looking up by letter relies on
    // positions in it.
    Transform *a = forest['a'], *b = forest['b'], *e = forest['e'], *f = forest['f'];
    // e leaves b first, so that it outlives b and is still in the list for the last check.
    e->SetParent(f, true);
    // Takes out b, c and d before the destroy; the final check would otherwise read pointers to
    // destroyed objects.
    std::erase_if(forest.nodes, [&](Transform* t) { return t->IsChildOf(b); });
    GameObject::DestroyImmediate(b->gameObject());
    a->SetLocalPosition({1, 1, 1});
    f->SetLocalRotation(Quaternion::Euler(0, 33, 0));
    forest.ExpectCurrent("after destroying the middle");
}

struct CountingWatcher : ITransformWatcher {
    int heard = 0;
    explicit CountingWatcher(bool hold) { HoldNotes(hold); }
    void OnTransformChanged() override { ++heard; }
    void CatchUp() { HearNextChange(); }
};

// A watcher holding its notes hears once per catch-up however often the placement changes,
// including through its parents; one that does not hears every change.
TEST(TransformTest, HeldWatcherHearsOncePerCatchUp) {
    Forest forest;
    Transform *b = forest['b'], *c = forest['c'];
    CountingWatcher held(true), every(false);
    c->AddWatcher(&held);
    c->AddWatcher(&every);
    // Own position, parent's rotation, own scale: three changes that all affect c, so the unheld
    // watcher counts 3 and the held one 1.
    auto moves = [&] {
        c->SetLocalPosition({1, 2, 3});
        b->SetLocalRotation(Quaternion::Euler(0, 40, 0));
        c->SetLocalScale({2, 2, 2});
    };
    moves();
    EXPECT_EQ(held.heard, 1);
    EXPECT_EQ(every.heard, 3);
    moves();
    EXPECT_EQ(held.heard, 1) << "nothing more before it catches up";
    held.CatchUp();
    forest['a']->SetLocalPosition({0, 1, 0});
    EXPECT_EQ(held.heard, 2) << "a change of the root after the catch-up";
    // f stands in the other tree, so this is not heard. held has also not caught up since its
    // second note, which the removal and adding below makes up for.
    forest['f']->SetLocalPosition({5, 5, 5});
    c->RemoveWatcher(&held);
    c->AddWatcher(&held);
    c->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(held.heard, 3) << "watching anew starts caught up";
    // Transforms are given plain pointers to the watchers, and the watchers are destroyed before
    // the forest, so they must be taken off first.
    c->RemoveWatcher(&held);
    c->RemoveWatcher(&every);
}

// Held and unheld watchers alone or with others in the subtree, through changes and catch-ups:
// a watcher that has heard keeps no other watcher below from hearing, and one that caught up
// hears the next change.
TEST(TransformTest, WatchersHearAsTheyHoldNotesWhateverWatchesBesideThem) {
    // heard follows the order of letters in watched, and is taken before this step's catch-ups are
    // made.
    struct Step {
        char changed;
        std::string catchUp;    // watchers that catch up after the change
        std::vector<int> heard; // what each has heard by then
    };
    struct Case {
        const char* name;
        std::string watched;
        std::string held; // those of them that hold their notes
        std::vector<Step> steps;
    };
    // In the second row, moving b tells both. c catches up, so the next move of b takes c to 2
    // while b, still holding, stays at 1. b then catches up and c does not, so the last move takes
    // b to 2 and leaves c at 2. b's silence must not cut c off.
    const std::vector<Case> cases = {
        {"held alone", "c", "c", {{'c', "", {1}}, {'c', "c", {1}}, {'b', "", {2}}, {'c', "", {2}}}},
        {"held on a parent and a child",
         "bc",
         "bc",
         {{'b', "c", {1, 1}}, {'b', "", {1, 2}}, {'c', "b", {1, 2}}, {'b', "", {2, 2}}}},
        {"held below an unheld one", "bc", "c", {{'b', "", {1, 1}}, {'b', "c", {2, 1}}, {'b', "", {3, 2}}}},
        {"unheld alone", "c", "", {{'c', "", {1}}, {'c', "", {2}}, {'a', "", {3}}}},
        {"held below an unwatched parent", "c", "c", {{'b', "c", {1}}, {'a', "", {2}}, {'b', "", {2}}}},
    };
    for (const Case& c : cases) {
        Forest forest;
        // The vector may move its elements as it grows; the unique_ptr keeps each watcher at the
        // address its transform was given.
        std::vector<std::unique_ptr<CountingWatcher>> watchers;
        for (char name : c.watched) {
            watchers.push_back(std::make_unique<CountingWatcher>(c.held.find(name) != std::string::npos));
            forest[name]->AddWatcher(watchers.back().get());
        }
        for (size_t s = 0; s < c.steps.size(); ++s) {
            const Step& step = c.steps[s];
            // Adding 1 to x makes this a real change at every step, even where the same node moves
            // twice.
            forest[step.changed]->SetLocalPosition(forest[step.changed]->localPosition() + Vector3{1, 0, 0});
            std::vector<int> heard;
            for (size_t i = 0; i < watchers.size(); ++i) {
                heard.push_back(watchers[i]->heard);
                if (step.catchUp.find(c.watched[i]) != std::string::npos) watchers[i]->CatchUp();
            }
            EXPECT_EQ(heard, step.heard) << c.name << ", step " << s;
        }
        for (size_t i = 0; i < watchers.size(); ++i) forest[c.watched[i]]->RemoveWatcher(watchers[i].get());
    }
}

// Every watcher hears a change of its own transform or of any ancestor and of nothing else,
// whether the changed transform has watchers of its own, watched descendants, or both.
TEST(TransformTest, WatchersHearEveryChangeAboveThem) {
    struct Case {
        std::string watched; // the transforms with a watcher
        char changed;
        std::string hearing; // those whose watcher hears of it
    };
    // With all seven watched, a change of c is heard by c and d: a and b lie above it, e beside
    // it, f and g in the other tree.
    const std::vector<Case> cases = {
        {"b", 'b', "b"},   {"b", 'a', "b"},  {"b", 'c', ""},         {"bc", 'b', "bc"},
        {"bd", 'b', "bd"}, {"bd", 'c', "d"}, {"bde", 'b', "bde"},    {"ae", 'a', "ae"},
        {"ce", 'c', "c"},  {"ce", 'e', "e"}, {"abcdefg", 'c', "cd"}, {"dg", 'f', "g"},
    };
    for (const Case& c : cases) {
        Forest forest;
        std::vector<std::unique_ptr<CountingWatcher>> watchers;
        for (char name : c.watched) {
            watchers.push_back(std::make_unique<CountingWatcher>(false));
            forest[name]->AddWatcher(watchers.back().get());
        }
        forest[c.changed]->SetLocalPosition({0.5f, 0.25f, 2});
        // A local set and then a world set, two changes in all, so a watcher in reach counts 2 and
        // the others 0.
        forest[c.changed]->SetRotation(Quaternion::Euler(0, 15, 0));
        for (size_t i = 0; i < c.watched.size(); ++i) {
            const bool hears = c.hearing.find(c.watched[i]) != std::string::npos;
            EXPECT_EQ(watchers[i]->heard, hears ? 2 : 0)
                << "watching " << c.watched << ", " << c.changed << " changed, watcher on " << c.watched[i];
            forest[c.watched[i]]->RemoveWatcher(watchers[i].get());
        }
    }
}

// Under a parent that neither turns nor scales, points come out bit for bit as the full
// arithmetic gives them, signed zeros and non-finite parts included.
TEST(TransformTest, PlainParentGivesTheFullArithmeticsBits) {
    Engine engine;
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Vector3> offsets = {{0, 0, 0}, {-0.0f, 0, 0}, {0, -0.0f, -0.0f}, {3, -2, 0.5f}, {-1, 0, -7}};
    const std::vector<Vector3> points = {{0, 0, 0},   {-0.0f, 0, 1}, {1, -0.0f, -0.0f},     {0.25f, -3, 8},
                                         {inf, 1, 2}, {1, nan, 0},   {-0.0f, -0.0f, -0.0f}, {-5, 0, 0}};
    // Compared with ==, -0 equals 0 and NaN differs from itself; the bit patterns tell the first
    // pair apart and let equal NaNs match.
    auto bits = [](Vector3 v) {
        return std::array<uint32_t, 3>{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y),
                                       std::bit_cast<uint32_t>(v.z)};
    };
    for (Vector3 offset : offsets) {
        Transform* parent = GameObject::Create("room")->transform();
        parent->SetLocalPosition(offset);
        Transform* child = GameObject::Create("character", parent)->transform();
        for (Vector3 p : points) {
            // Multiplying by identity and one is not a no-op for such input: infinity times 0
            // gives NaN, and -0 plus 0 gives +0. A shorter path must end up with the same bits.
            const Vector3 full = offset + Quaternion::Identity() * Vector3::Scale(Vector3::One(), p);
            EXPECT_EQ(bits(parent->TransformPoint(p)), bits(full)) << p.x << "," << p.y << "," << p.z;
            Vector3 back = Quaternion::Identity().Inverse() * (p - offset);
            EXPECT_EQ(bits(parent->InverseTransformPoint(p)), bits(back)) << p.x << "," << p.y << "," << p.z;
            child->SetLocalPosition(p);
            EXPECT_EQ(bits(child->position()), bits(full));
        }
    }
}

// A rotation set under a parent, and a point brought into a parent's space, come out bit for bit
// as the full arithmetic gives them, whether the parent turns and scales or not, signed zeros,
// non-finite and unnormalised parts included.
TEST(TransformTest, RotationsAndPointsUnderAParentKeepTheFullArithmeticsBits) {
    Engine engine;
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Parent {
        Quaternion rotation;
        Vector3 scale;
    };
    // The four setups are no turn and no scale, scale alone, turn alone, and both, the last with a
    // y scale of 0.
    const std::vector<Parent> parents = {{Quaternion::Identity(), Vector3::One()},
                                         {Quaternion::Identity(), {2, 1, 0.5f}},
                                         {Quaternion::Euler(0, 30, 0), Vector3::One()},
                                         {Quaternion::Euler(10, -40, 5), {1, 0, 3}}};
    // Besides unit rotations these hold a zero one, very small ones, one whose squared length
    // overflows a float (1e20 squared is 1e40) and ones with infinite or NaN parts, which strain
    // the normalising.
    const std::vector<Quaternion> rotations = {{0, 0, 0, 1},
                                               {-0.0f, 0, 0, 1},
                                               {0, 0.70710677f, 0, 0.70710677f},
                                               {0.1f, -0.2f, 0.3f, -0.9f},
                                               {0, 0, -0.0f, -1},
                                               {inf, 0, 0, 1},
                                               {nan, 0, 0, 1},
                                               {1, 2, 3, 4},
                                               {0, 0, 0, 0},
                                               {1e-6f, 0, 0, 0},
                                               {0, 0, 0, kEpsilon},
                                               {1e20f, 0, 0, 1},
                                               {0, -inf, 0, 0},
                                               {-0.0f, -0.0f, -0.0f, -0.0f}};
    const std::vector<Vector3> points = {{0, 0, 0}, {-0.0f, 0, 1}, {0.25f, -3, 8}, {inf, 1, 2}, {-5, 0, 0}};
    auto bits = [](auto v) {
        std::array<uint32_t, sizeof(v) / sizeof(float)> out;
        std::memcpy(out.data(), &v, sizeof(v));
        return out;
    };
    for (const Parent& setup : parents) {
        Transform* parent = GameObject::Create("room")->transform();
        parent->SetLocalPosition({3, -2, 0.5f});
        parent->SetLocalRotation(setup.rotation);
        parent->SetLocalScale(setup.scale);
        Transform* child = GameObject::Create("character", parent)->transform();
        for (Quaternion q : rotations) {
            child->SetRotation(q);
            // The parent is a root, so its local rotation is also its world rotation, and undoing
            // it gives the child's local one. The parent's scale plays no part.
            const Quaternion full = (setup.rotation.Inverse() * q).Normalized();
            EXPECT_EQ(bits(child->localRotation()), bits(full)) << q.x << "," << q.y << "," << q.z << "," << q.w;
        }
        for (Vector3 p : points) {
            const Vector3 v = setup.rotation.Inverse() * (p - Vector3{3, -2, 0.5f});
            // A scale of 0 gives 0 where plain division would give infinity or NaN: under the last
            // parent, whose y scale is 0, y comes out as 0 for every point.
            auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
            const Vector3 full{div(v.x, setup.scale.x), div(v.y, setup.scale.y), div(v.z, setup.scale.z)};
            EXPECT_EQ(bits(parent->InverseTransformPoint(p)), bits(full)) << p.x << "," << p.y << "," << p.z;
        }
    }
}

} // namespace

namespace {

// Copying sizeof(T) bytes is right for types made of floats with no padding, such as Vector3
// (three words) and Quaternion (four).
template <class T> std::array<uint32_t, sizeof(T) / sizeof(float)> Bits(const T& v) {
    std::array<uint32_t, sizeof(T) / sizeof(float)> out;
    std::memcpy(out.data(), &v, sizeof(T));
    return out;
}

// What a world-space set keeps of the world placement, and what a read works out later, are bit
// for bit what the full arithmetic gives from the local values, under parents that turn, scale,
// sit deeper or do none of it, signed zeros, non-finite and unnormalised values included.
TEST(TransformTest, WorldSetsAndLaterReadsKeepTheFullArithmeticsBits) {
    Engine engine;
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Parent {
        const char* name;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        bool nested;   // under a root of its own
        bool worldSet; // its rotation set in world space; put under its root keeping its world placement
    };
    const std::vector<Parent> parents = {
        {"plain root", {3, -2, 0.5f}, Quaternion::Identity(), Vector3::One(), false, false},
        {"plain root at the origin", {0, 0, 0}, Quaternion::Identity(), Vector3::One(), false, false},
        {"plain root at negative zeros", {-0.0f, 0, -0.0f}, Quaternion::Identity(), Vector3::One(), false, false},
        {"root with a negative-zero rotation", {1, 2, 3}, {-0.0f, 0, 0, 1}, Vector3::One(), false, false},
        {"turned root", {1, 0, -4}, Quaternion::Euler(0, 30, 0), Vector3::One(), false, false},
        {"root turned in world space", {1, 0, -4}, Quaternion::Euler(0, 30, 0), Vector3::One(), false, true},
        {"scaled root", {1, 0, -4}, Quaternion::Identity(), {2, 1, 0.5f}, false, false},
        {"plain parent under a plain root", {3, -2, 0.5f}, Quaternion::Identity(), Vector3::One(), true, false},
        {"turned parent under a plain root", {3, -2, 0.5f}, Quaternion::Euler(10, -40, 5), {1, 0, 3}, true, false},
        // The parent's local scale becomes a half as it goes under the root.
        {"plain parent put under a scaled root", {3, -2, 0.5f}, Quaternion::Identity(), Vector3::One(), true, true},
    };
    const std::vector<Vector3> positions = {{0, 0, 0},   {-0.0f, 0, 1}, {3, -2, 0.5f},         {0.25f, -3, 8},
                                            {inf, 1, 2}, {1, nan, 0},   {-0.0f, -0.0f, -0.0f}, {1e30f, -1e-30f, 7}};
    const std::vector<Quaternion> rotations = {{0, 0, 0, 1},
                                               {-0.0f, 0, 0, 1},
                                               {0, 0.70710677f, 0, 0.70710677f},
                                               {0.1f, -0.2f, 0.3f, -0.9f},
                                               {0, 0, -0.0f, -1},
                                               {inf, 0, 0, 1},
                                               {nan, 0, 0, 1},
                                               {1, 2, 3, 4},
                                               {0, 0, 0, 0},
                                               {1e30f, -1e30f, 1, 1}};
    for (const Parent& setup : parents) {
        Transform* parent = GameObject::Create("parent")->transform();
        Transform* root = setup.nested ? GameObject::Create("root")->transform() : nullptr;
        if (root) {
            root->SetLocalPosition({-1, 4, 2});
            // With worldSet the parent stays a root for now and joins below, after its own values
            // are set; otherwise it joins here and the values set next are relative to the root.
            if (setup.worldSet)
                root->SetLocalScale({2, 2, 2});
            else
                parent->SetParent(root, false);
        }
        parent->SetLocalPosition(setup.position);
        if (setup.worldSet)
            parent->SetRotation(setup.rotation);
        else
            parent->SetLocalRotation(setup.rotation);
        parent->SetLocalScale(setup.scale);
        // Comes after the sets above because it converts them: world position (3,-2,0.5) under a
        // root at (-1,4,2) with scale 2 becomes local (2,-3,-0.75).
        if (root && setup.worldSet) parent->SetParent(root, true);
        Transform* child = GameObject::Create("child", parent)->transform();
        Transform* grandchild = GameObject::Create("grandchild", child)->transform();
        grandchild->SetLocalPosition({0.5f, 1, -2});
        // Every pass begins by reading the grandchild, so that it holds a position which the set
        // on child must make it drop.
        for (Vector3 p : positions) {
            const std::string where = std::string(setup.name) + ", position " + std::to_string(p.x) + "," +
                                      std::to_string(p.y) + "," + std::to_string(p.z);
            (void)grandchild->position();
            // Asked before the set, this tells where child will read as being afterwards, which
            // need not be p itself: the trip through local values rounds, and a parent with a y
            // scale of 0 flattens y.
            const Vector3 foreseen = child->PositionSetTo(p);
            child->SetPosition(p);
            EXPECT_EQ(Bits(child->position()), Bits(ReferencePosition(child))) << where;
            EXPECT_EQ(Bits(foreseen), Bits(ReferencePosition(child))) << where << ", as foreseen";
            EXPECT_EQ(Bits(grandchild->position()), Bits(ReferencePosition(grandchild))) << where;
            // Moved locally afterwards: what the set kept is dropped.
            child->SetLocalPosition(child->localPosition() + Vector3{1, 0, 0});
            EXPECT_EQ(Bits(child->position()), Bits(ReferencePosition(child))) << where << ", then moved locally";
        }
        // The grandchild sits away from child's origin, at (0.5,1,-2), so turning child moves it
        // as well as turning it; both are checked.
        for (Quaternion q : rotations) {
            const std::string where = std::string(setup.name) + ", rotation " + std::to_string(q.x) + "," +
                                      std::to_string(q.y) + "," + std::to_string(q.z) + "," + std::to_string(q.w);
            (void)grandchild->rotation();
            child->SetRotation(q);
            EXPECT_EQ(Bits(child->rotation()), Bits(ReferenceRotation(child))) << where;
            EXPECT_EQ(Bits(grandchild->rotation()), Bits(ReferenceRotation(grandchild))) << where;
            EXPECT_EQ(Bits(grandchild->position()), Bits(ReferencePosition(grandchild))) << where;
            // Set locally, the world rotation is worked out at the read.
            child->SetLocalRotation(q);
            EXPECT_EQ(Bits(child->rotation()), Bits(ReferenceRotation(child))) << where << ", set locally";
        }
        // Child's world position was last worked out from the old parent position; moving the
        // parent by 1 in y must drop it.
        parent->SetLocalPosition(setup.position + Vector3{0, 1, 0});
        EXPECT_EQ(Bits(child->position()), Bits(ReferencePosition(child))) << setup.name << ", parent moved";
    }
}

} // namespace
