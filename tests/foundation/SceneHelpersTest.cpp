/*
 * Checks the helpers that search, sort, move, scale and destroy objects in a scene tree, plus
 * touch input, rect sizing and the loading icon. A base fixture owns an engine and a root object;
 * two derived fixtures add either a fixed tree of names or a parent and child rect. Tests build on
 * the root, call a helper and inspect the tree at once. Where destruction is deferred, they then
 * step the engine by a frame and look again, holding an engine::Ref because a raw pointer could
 * not be tested after the object is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "foundation/scene/ExtensionMethodUtil.h"
#include "foundation/scene/LoadingIconCreator.h"
#include "foundation/scene/RectTransformExtension.h"
#include "foundation/scene/RectTransformExtensions.h"
#include "foundation/scene/SceneObjectExtensions.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "foundation/scene/TouchUtil.h"
#include "foundation/scene/TransformExtensions.h"
#include "foundation/scene/autoDestroy.h"
#include "support/LogCapture.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// A component with no behaviour, for the helpers that look up, add and remove components by type.
struct Probe : engine::Component {
    int value = 0;
};

struct SceneHelpersTest : ::testing::Test {
    // Must stay above root: members are initialised in the order of declaration, and the engine
    // has to exist before an object is created.
    engine::Engine engine;
    GameObject* root = GameObject::Create("root");

    GameObject* Child(GameObject* parent, const std::string& name) {
        return GameObject::Create(name, parent->transform());
    }
    // Turns transforms into names so that a failed comparison prints readable lists and checks the
    // order as well.
    static std::vector<std::string> Names(const std::vector<Transform*>& ts) {
        std::vector<std::string> out;
        for (auto* t : ts) out.push_back(t->gameObject()->name());
        return out;
    }
};

// root
//   a
//     a1
//     x
//   b
//     b1
//       x
//   x
struct TreeTest : SceneHelpersTest {
    // Declaration order is creation order and therefore sibling order, and a parent must come
    // before its children. Moving a line changes the expected lists below. The name x occurs at
    // three depths so that the searches can be told apart by which one they return.
    GameObject* a = Child(root, "a");
    GameObject* a1 = Child(a, "a1");
    GameObject* ax = Child(a, "x");
    GameObject* b = Child(root, "b");
    GameObject* b1 = Child(b, "b1");
    GameObject* b1x = Child(b1, "x");
    GameObject* x = Child(root, "x");
};

TEST_F(TreeTest, ChildListsAndCounts) {
    auto* t = root->transform();
    EXPECT_EQ(Names(TransformExtensions::GetChildren(t)), (std::vector<std::string>{"a", "b", "x"}));
    // With true the list runs depth first, a parent ahead of its children, and leaves out the
    // starting transform itself; the count of 7 below agrees.
    EXPECT_EQ(Names(TransformExtensions::GetChildren(t, true)),
              (std::vector<std::string>{"a", "a1", "x", "b", "b1", "x", "x"}));
    EXPECT_EQ(TransformExtensions::GetRecursiveChildCount(t), 7);
    std::vector<Transform*> list{t};
    // Appends to what is already in the list, so root stays in front, and adds only what lies
    // below b, not b.
    TransformExtensions::AddChildrenToListRecursively(list, b->transform());
    EXPECT_EQ(Names(list), (std::vector<std::string>{"root", "b1", "x"}));
    EXPECT_EQ(Names(TransformExtensions::GetSiblings(a->transform())), (std::vector<std::string>{"b", "x"}));
    // An object without a parent has an empty sibling list, yet two parentless objects do count as
    // siblings of one another, as the last check shows.
    EXPECT_TRUE(TransformExtensions::GetSiblings(t).empty());
    EXPECT_TRUE(TransformExtensions::IsSiblingOf(a->transform(), x->transform()));
    EXPECT_FALSE(TransformExtensions::IsSiblingOf(a->transform(), a1->transform()));
    EXPECT_TRUE(TransformExtensions::IsSiblingOf(t, GameObject::Create("other")->transform()));
}

TEST_F(TreeTest, SearchesByName) {
    auto* t = root->transform();
    // The search includes the transform it starts from.
    EXPECT_EQ(TransformExtensions::FindChildRecursively(t, "root"), t);
    EXPECT_EQ(TransformExtensions::FindChildRecursively(t, "x"), ax->transform()); // depth first
    EXPECT_EQ(TransformExtensions::FindChildRecursively(t, "none"), nullptr);
    // Direct children before deeper objects.
    EXPECT_EQ(ExtensionMethodUtil::FindTransform(t, "x"), x->transform());
    EXPECT_EQ(ExtensionMethodUtil::FindTransform(t, "b1"), b1->transform());
    // A name with slashes is followed step by step from the start: b, then b1, then x.
    EXPECT_EQ(ExtensionMethodUtil::FindTransform(t, "b/b1/x"), b1x->transform());
    EXPECT_EQ(ExtensionMethodUtil::FindTransform(t, "none"), nullptr);

    LogCapture log;
    EXPECT_EQ(SceneObjectExtensions::FindSecurely(root, "x", false), x);
    // With false only direct children are looked at. b1 lies one level deeper, so the result is
    // null and the miss is logged.
    EXPECT_EQ(SceneObjectExtensions::FindSecurely(root, "b1", false), nullptr);
    EXPECT_TRUE(log.Contains("SceneObject `b1' not found!"));
    EXPECT_EQ(SceneObjectExtensions::FindSecurely(root, "b1", true), b1);
    // Recursive: the first child's subtree wins over a later direct child.
    EXPECT_EQ(SceneObjectExtensions::FindSecurely(root, "x", true), ax);
}

TEST_F(TreeTest, SearchesByTagAndPattern) {
    ax->SetTag("Enemy");
    b1x->SetTag("Enemy");
    x->SetTag("Enemy");
    auto* t = root->transform();
    // All three tagged objects are called x, so the pointer shows the reach: the plain search sees
    // only root's direct child, while the recursive one meets the x under a first.
    EXPECT_EQ(TransformExtensions::FindChildWithTag(t, "Enemy"), x->transform());
    EXPECT_EQ(TransformExtensions::FindChildWithTagRecursively(t, "Enemy"), ax->transform());
    EXPECT_EQ(TransformExtensions::FindChildrenWithTagRecursively(t, "Enemy").size(), 3u);
    EXPECT_EQ(TransformExtensions::FindChildRegex(t, "^b"), b->transform());
    // Only a1 and b1 end in 1 and neither is a direct child, so there is no match until recursion
    // is switched on. Then a1 is reached before b1.
    EXPECT_EQ(TransformExtensions::FindChildRegex(t, "1$"), nullptr);
    EXPECT_EQ(TransformExtensions::FindChildRegex(t, "1$", true), a1->transform());
    // The order of the patterns outranks that of the children: "zz" matches nothing, "x" comes
    // next and wins, although a is the first child and would match the last pattern.
    EXPECT_EQ(TransformExtensions::FindChildRegex(t, std::vector<std::string>{"zz", "x", "a"}), x->transform());
    LogCapture log;
    // An unclosed group is not a valid regular expression. It has to end in a log line and null,
    // not in an exception.
    EXPECT_EQ(TransformExtensions::FindChildRegex(t, "(unclosed"), nullptr);
    EXPECT_TRUE(log.Contains("bad pattern"));
}

TEST_F(SceneHelpersTest, SortedChildrenAndIndexByName) {
    for (const char* n : {"beta", "Alpha", "alpha", "Gamma"}) Child(root, n);
    // Letter case is ignored at first, or the capitals would be grouped together. It then breaks
    // the tie, with "alpha" ahead of "Alpha" although it was created later.
    EXPECT_EQ(Names(TransformExtensions::GetChildrenSorted(root->transform())),
              (std::vector<std::string>{"alpha", "Alpha", "beta", "Gamma"}));
    // The index counts in the sorted list: entry 2 is beta, while the third child created is
    // alpha. An index below 0 or past the end gives null.
    EXPECT_EQ(TransformExtensions::GetChildByIndex(root->transform(), 2)->gameObject()->name(), "beta");
    EXPECT_EQ(TransformExtensions::GetChildByIndex(root->transform(), 4), nullptr);
    EXPECT_EQ(TransformExtensions::GetChildByIndex(root->transform(), -1), nullptr);
    // Puts longer names first. Three of the four names have five letters, so the front is a tie,
    // and it goes to Alpha, the first of them to be created.
    auto byLength = [](const Transform* l, const Transform* r) {
        return l->gameObject()->name().size() > r->gameObject()->name().size();
    };
    EXPECT_EQ(TransformExtensions::GetChildrenSorted(root->transform(), byLength).front()->gameObject()->name(),
              "Alpha");
}

TEST_F(SceneHelpersTest, FindChildrenWithStringInNameKeepsTheFirstOfTwo) {
    GameObject* first = Child(root, "Bone_L");
    Child(first, "Bone_Tip");
    GameObject* second = Child(root, "Bone_L");
    // Placed below the duplicate so that skipping the second Bone_L together with its subtree
    // would lose this entry.
    GameObject* deep = Child(second, "Bone_R");
    Child(root, "Other");
    LogCapture log;
    auto found = SceneObjectUtils::FindChildrenWithStringInName(root, "Bone");
    EXPECT_EQ(found.Keys, (std::vector<std::string>{"Bone_L", "Bone_Tip", "Bone_R"}));
    EXPECT_EQ(found.get("Bone_L"), first);
    EXPECT_EQ(found.get("Bone_R"), deep); // still searched below the second
    EXPECT_TRUE(
        log.Contains("SceneObjectUtils::FindChildrenWithStringInName -> the object root contains two nodes "
                     "with the same name Bone_L"));
}

TEST_F(SceneHelpersTest, MoveChildAllReversesAndDestroysTheSource) {
    GameObject* from = Child(root, "from");
    for (const char* n : {"A", "B", "C"}) Child(from, n);
    GameObject* to = Child(root, "to");
    // A scale of 3 on the source would change the child's local values if its world placement were
    // kept. The unchanged (1,2,3) below shows that the local values are what is carried over.
    from->transform()->SetLocalScale({3, 3, 3});
    from->transform()->GetChild(0)->SetLocalPosition({1, 2, 3});
    // Becomes false once the object is destroyed, so it can be asked after the step, when the raw
    // pointer may no longer be used.
    engine::Ref<GameObject> fromRef(from);
    TransformExtensions::MoveChildAll(from->transform(), to->transform());
    EXPECT_EQ(Names(TransformExtensions::GetChildren(to->transform())), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(to->transform()->GetChild(2)->localPosition(), Vector3(1, 2, 3)); // local values kept
    // The source leaves the tree immediately but is destroyed only by the following step, so
    // reading it here is still valid.
    EXPECT_EQ(from->transform()->parent(), nullptr);
    engine.Step(0.033);
    EXPECT_FALSE(fromRef);
}

TEST_F(SceneHelpersTest, DestroyChildrenDetachesAtOnce) {
    std::vector<engine::Ref<GameObject>> kids;
    for (const char* n : {"A", "B"}) kids.emplace_back(Child(root, n));
    TransformExtensions::DestroyChildren(root->transform());
    EXPECT_EQ(root->transform()->childCount(), 0);
    EXPECT_TRUE(kids[0]); // destroyed at the end of the frame
    engine.Step(0.033);
    EXPECT_FALSE(kids[0]);
    EXPECT_FALSE(kids[1]);

    engine::Ref<GameObject> now(Child(root, "C"));
    // The immediate variant needs no step: the reference is empty as soon as the call returns.
    TransformExtensions::DestroyChildrenImmediate(root->transform());
    EXPECT_FALSE(now);
}

TEST_F(SceneHelpersTest, ReparentingAndScaling) {
    GameObject* parent = Child(root, "parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    // The zero on z is there for SetWorldScale, which has to divide by the parent's scale.
    parent->transform()->SetLocalScale({2, 4, 0});
    GameObject* obj = GameObject::Create("obj");
    obj->transform()->SetLocalPosition({1, 2, 3});
    // Keeping the local values means that the world position changes: the same (1,2,3) now counts
    // from the new parent.
    TransformExtensions::SetParentAndMaintainLocalTm(obj->transform(), parent->transform());
    EXPECT_EQ(obj->transform()->parent(), parent->transform());
    EXPECT_EQ(obj->transform()->localPosition(), Vector3(1, 2, 3));

    // The wanted world scale is divided by the parent's per axis: 6 / 2 = 3 and 2 / 4 = 0.5.
    TransformExtensions::SetWorldScale(obj->transform(), {6, 2, 5});
    EXPECT_EQ(obj->transform()->localScale(), Vector3(3, 0.5f, 5)); // z: world 0 leaves 5 undivided

    TransformExtensions::ScaleBy(obj->transform(), 2);
    EXPECT_EQ(obj->transform()->localScale(), Vector3(6, 1, 10));
    // Factors per axis: (6, 1, 10) times (1, 2, 0.5) gives (6, 2, 5).
    TransformExtensions::ScaleBy(obj->transform(), 1, 2, 0.5f);
    EXPECT_EQ(obj->transform()->localScale(), Vector3(6, 2, 5));
    // Halving and then doubling x goes from 6 to 3 and back, so the scale ends where it started.
    TransformExtensions::ScaleBy(obj->transform(), Vector3{0.5f, 1, 1});
    TransformExtensions::ScaleBy(obj->transform(), Vector3{2, 1, 1});
    EXPECT_EQ(obj->transform()->localScale(), Vector3(6, 2, 5));

    GameObject* copy = GameObject::Create("copy");
    // With true the local values are copied as they are, even though the two objects have
    // different parents.
    TransformExtensions::CopyFrom(copy->transform(), obj->transform(), true);
    EXPECT_EQ(copy->transform()->localScale(), Vector3(6, 2, 5));
    parent->transform()->SetLocalScale({2, 2, 2});
    // With false the world values are matched. The copy has no parent, so it must take the
    // parent's factor into its own scale: 6 * 2 = 12 on x. The parent's scale was reset just above
    // to get rid of its zero.
    TransformExtensions::CopyFrom(copy->transform(), obj->transform(), false);
    const Vector3 p = copy->transform()->position(), q = obj->transform()->position();
    EXPECT_NEAR(p.x, q.x, 1e-4f);
    EXPECT_NEAR(copy->transform()->lossyScale().x, obj->transform()->lossyScale().x, 1e-4f);
}

TEST_F(SceneHelpersTest, RootLocalPositionSkipsCanvasScale) {
    GameObject* canvas = Child(root, "canvas");
    canvas->AddComponent<engine::Canvas>();
    // If this scale counted, the result would be (106, 7, 3): half of (12, 14, 6) plus 100 on x.
    canvas->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    canvas->transform()->SetLocalPosition({100, 0, 0});
    GameObject* panel = Child(canvas, "panel");
    panel->transform()->SetLocalScale({2, 2, 2});
    panel->transform()->SetLocalPosition({10, 10, 0});
    GameObject* item = Child(panel, "item");
    item->transform()->SetLocalPosition({1, 2, 3});
    // (1,2,3) * panel scale 2 + (10,10,0), canvas adds (100,0,0) without scaling, root adds 0.
    EXPECT_EQ(ExtensionMethodUtil::GetRootLocalPosition(item), Vector3(112, 14, 6));
}

TEST_F(SceneHelpersTest, ComponentHelpers) {
    GameObject* mid = Child(root, "mid");
    GameObject* leaf = Child(mid, "leaf");
    Probe* top = root->AddComponent<Probe>();
    leaf->AddComponent<Probe>();
    // mid has no Probe yet, so the search passes over it and climbs on to root.
    EXPECT_EQ(SceneObjectExtensions::GetComponentAbove<Probe>(leaf), top); // not its own
    EXPECT_EQ(SceneObjectExtensions::GetComponentAbove<Probe>(root), nullptr);

    Probe* added = SceneObjectExtensions::AddOrGetComponent<Probe>(mid);
    // The second call has to find the component added by the first, not add another.
    EXPECT_EQ(SceneObjectExtensions::AddOrGetComponent<Probe>(mid), added);
    EXPECT_EQ(ExtensionMethodUtil::SafeGetComponent<Probe>(mid->transform()), added);
    ExtensionMethodUtil::SafeRemoveComponent<Probe>(mid);
    EXPECT_EQ(mid->GetComponent<Probe>(), added); // until the end of the frame
    engine.Step(0.033);
    EXPECT_EQ(mid->GetComponent<Probe>(), nullptr);
    // Removed within the call, so the check below needs no step. This overload takes a transform
    // instead of an object.
    ExtensionMethodUtil::SafeRemoveComponentImmediate<Probe>(leaf->transform());
    EXPECT_EQ(leaf->GetComponent<Probe>(), nullptr);
    ExtensionMethodUtil::SafeRemoveComponent<Probe>(leaf); // none: nothing happens

    // The Probe on mid is gone by now, which leaves this inactive leaf as the only candidate. It
    // is found only when inactive objects are asked for.
    leaf->SetActive(false);
    leaf->AddComponent<Probe>();
    EXPECT_EQ(SceneObjectExtensions::FindComponentInChildren<Probe>(mid), nullptr);
    EXPECT_NE(SceneObjectExtensions::FindComponentInChildren<Probe>(mid, true), nullptr);
}

TEST_F(SceneHelpersTest, LayersAndActivation) {
    GameObject* a = Child(root, "a");
    GameObject* a1 = Child(a, "a1");
    SceneObjectExtensions::SetLayerRecursively(root, 9);
    EXPECT_EQ(a1->layer(), 9);
    EXPECT_EQ(root->layer(), 9);
    SceneObjectExtensions::SetActiveIfDifferent(a, false);
    // a1 was not switched off itself; it is inactive because its parent is.
    EXPECT_FALSE(a1->activeInHierarchy());
    // Two flips bring the object back to its starting state, so it is tried from both sides: on a,
    // which is off, and on root, which is on.
    SceneObjectExtensions::ForceUpdateInCanvase(a);
    EXPECT_FALSE(a->activeSelf()); // flipped twice
    SceneObjectExtensions::ForceUpdateInCanvase(root);
    EXPECT_TRUE(root->activeSelf());
    SceneObjectExtensions::SetStaticRecursively(root, true);
}

TEST_F(SceneHelpersTest, AutoDestroyAfterItsLifetime) {
    GameObject* go = Child(root, "effect");
    go->AddComponent<autoDestroy>();
    engine::Ref<GameObject> ref(go);
    engine.Step(0.25); // start hooks run; the first update follows
    // Starts at 1 because the step above already counts.
    int frames = 1;
    // The limit of 100 ends the loop if the object is never destroyed. Steps of 0.25 are exact in
    // binary, so the frame count does not depend on rounding.
    while (ref && frames < 100) {
        engine.Step(0.25);
        ++frames;
    }
    // 12 updates of 0.25 s reach exactly 0, the 13th goes below.
    EXPECT_EQ(frames, 13);
}

// Plays back a list of touches in which the position in the list is the touch index. World points
// are screen points divided by 100, which makes (300, 200) into (3, 2).
struct FakeTouches : ITouchInput {
    std::vector<std::pair<Phase, Vector2>> touches;
    int TouchCount() const override { return static_cast<int>(touches.size()); }
    // There is no range check here, so an index must be compared with TouchCount before it is
    // passed in.
    Phase TouchPhase(int i) const override { return touches[static_cast<size_t>(i)].first; }
    Vector2 TouchPosition(int i) const override { return touches[static_cast<size_t>(i)].second; }
    Vector3 ScreenToWorldPoint(Vector3 s) const override { return {s.x / 100, s.y / 100, 0}; }
};

TEST(TouchUtilTest, PhasesCountsAndPositions) {
    // Runs before any input is set: without a source there is no touch, and the phase is None.
    EXPECT_FALSE(TouchUtil::IsTouch());
    EXPECT_EQ(TouchUtil::GetTouchInfo(0), TouchUtil::TouchInfo::None);
    // Shared with TouchUtil, so that changing the list afterwards changes what TouchUtil reports
    // without setting the input again.
    auto touches = std::make_shared<FakeTouches>();
    TouchUtil::SetInput(touches);
    EXPECT_FALSE(TouchUtil::IsTouch());
    touches->touches = {{ITouchInput::Phase::Moved, {300, 200}}, {ITouchInput::Phase::Canceled, {0, 0}}};
    EXPECT_TRUE(TouchUtil::IsTouch());
    EXPECT_EQ(TouchUtil::GetTouchCount(), 2);
    EXPECT_EQ(TouchUtil::GetTouchInfo(0), TouchUtil::TouchInfo::Moved);
    EXPECT_EQ(TouchUtil::GetTouchInfo(1), TouchUtil::TouchInfo::Canceled);
    EXPECT_EQ(TouchUtil::GetTouchInfo(2), TouchUtil::TouchInfo::None);
    EXPECT_EQ(TouchUtil::GetTouchPosition(0), Vector2(300, 200));
    EXPECT_EQ(TouchUtil::GetTouchWorldPosition(0), Vector2(3, 2));
    LogCapture log;
    // Only two touches exist, so index 5 gives the zero vector and a log line.
    EXPECT_EQ(TouchUtil::GetTouchPosition(5), Vector2(0, 0));
    EXPECT_TRUE(log.Contains("no touch 5"));
    // The input is static state; clearing it keeps these touches from reaching a later test.
    TouchUtil::SetInput(nullptr);
}

// The base part is built first, so root exists when its rect is added. parent comes before rect,
// so the child is created under an object that already has one.
struct RectHelpersTest : SceneHelpersTest {
    engine::RectTransform* parent = root->AddComponent<engine::RectTransform>();
    engine::RectTransform* rect = Child(root, "rect")->AddComponent<engine::RectTransform>();
    RectHelpersTest() {
        parent->SetSizeDelta({400, 300});
        rect->SetSizeDelta({100, 50});
    }
};

TEST_F(RectHelpersTest, SetSizeAroundThePivot) {
    struct Case {
        Vector2 pivot;
        Vector2 minMove, maxMove;
    };
    // The rect grows by (20, 10), and the pivot divides that growth: the min corner moves by minus
    // pivot times growth, the max corner by the remainder. At pivot 0.5 this gives -10 and +10 on
    // x, -5 and +5 on y.
    for (const Case& c :
         {Case{{0, 0}, {0, 0}, {20, 10}}, Case{{1, 1}, {-20, -10}, {0, 0}}, Case{{0.5f, 0.5f}, {-10, -5}, {10, 5}}}) {
        rect->SetPivot(c.pivot);
        // The round before left 120 by 60, so the size is set back. Pivot and size must both be in
        // place before the offsets are read, as the moves are measured from there.
        rect->SetSizeDelta({100, 50});
        const Vector2 min = rect->offsetMin(), max = rect->offsetMax();
        RectTransformExtensions::SetSize(rect, 120, 60);
        EXPECT_EQ(RectTransformExtensions::GetSize(rect), Vector2(120, 60));
        const Vector2 dMin = rect->offsetMin() - min, dMax = rect->offsetMax() - max;
        EXPECT_NEAR(dMin.x, c.minMove.x, 1e-4f);
        EXPECT_NEAR(dMin.y, c.minMove.y, 1e-4f);
        EXPECT_NEAR(dMax.x, c.maxMove.x, 1e-4f);
        EXPECT_NEAR(dMax.y, c.maxMove.y, 1e-4f);
    }
    // Only the width changes; the height of 60 is left from the last round of the loop.
    RectTransformExtensions::SetWidth(rect, 80);
    EXPECT_EQ(RectTransformExtensions::GetSize(rect), Vector2(80, 60));
    EXPECT_EQ(RectTransformExtensions::GetHeight(rect), 60);
}

TEST_F(RectHelpersTest, TopAndBottomSetTheOffsetsThemselves) {
    // With the anchors in the parent's corners, offsetMin and offsetMax are the distances of the
    // rect's corners from those of the parent.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({5, 5});
    rect->SetOffsetMax({-5, -5});
    // The value goes into offsetMax.y with its sign unchanged, so a positive top moves the edge
    // outwards and is not an inset. The x part and offsetMin stay as they were.
    RectTransformExtensions::SetTop(rect, 20);
    EXPECT_EQ(rect->offsetMax(), Vector2(-5, 20)); // 20 above the upper anchor
    EXPECT_EQ(rect->offsetMin(), Vector2(5, 5));
    RectTransformExtensions::SetBottom(rect, -7);
    EXPECT_EQ(rect->offsetMin(), Vector2(5, -7));
    EXPECT_EQ(rect->offsetMax(), Vector2(-5, 20));
    rect->transform()->SetLocalScale({3, 3, 3});
    RectTransformExtensions::SetDefaultScale(rect);
    EXPECT_EQ(rect->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(RectHelpersTest, AnchorChangeKeepsTheSize) {
    // The new anchors span the whole parent of 400 by 300. With the size delta left at (100, 50)
    // the rect would grow to 500 by 350, so the helper has to adjust it.
    RectTransformExtension::SetAnchorWithSizeUnchanged(rect, {0, 0}, {1, 1});
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    const Vector2 size = RectTransformExtensions::GetSize(rect);
    EXPECT_NEAR(size.x, 100, 1e-3f);
    EXPECT_NEAR(size.y, 50, 1e-3f);
}

TEST_F(RectHelpersTest, LoadingSpinnerIsAttachedOnceAndFittedNextFrame) {
    // Must be registered before the first attach, which builds the icon from this path. The
    // template sets no tag, so the one checked below comes from the attaching code.
    engine::Templates::Register(LoadingIconCreator::TEMPLATE_PATH, [](Transform* p) {
        GameObject* go = GameObject::Create("LoadingUI", p);
        go->AddComponent<engine::RectTransform>();
        return go;
    });
    GameObject* spinner = LoadingIconCreator::AttachLoadingUI(rect);
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->tag(), "AssetLoadingUI");
    EXPECT_EQ(spinner->transform()->parent(), rect->transform());
    EXPECT_EQ(LoadingIconCreator::SearchLoadingUI(rect), spinner);
    // A second attach returns the icon already there instead of adding another.
    EXPECT_EQ(LoadingIconCreator::AttachLoadingUI(rect), spinner);
    auto* spinnerRect = spinner->GetComponent<engine::RectTransform>();
    // The icon keeps this size until a frame has passed. After the step it is 50 by 50, matching
    // the shorter side of the 100 by 50 rect.
    EXPECT_EQ(RectTransformExtensions::GetSize(spinnerRect), Vector2(100, 100));
    engine.Step(0.033);
    EXPECT_EQ(RectTransformExtensions::GetSize(spinnerRect), Vector2(50, 50));
    // The icon lies two levels below parent, so finding nothing shows that only direct children
    // are searched.
    EXPECT_EQ(LoadingIconCreator::SearchLoadingUI(parent), nullptr);
}

} // namespace
