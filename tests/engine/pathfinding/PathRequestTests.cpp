/*
 * Drives path requests from the call to the delivered answer, and holds the smoother to a plain
 * reference version of its rule. The fixture turns text rows into a scanned NavigationGraph, puts
 * requesters on objects of the same engine, and steps frames by hand so that a pending request
 * gets its answer. Load has to come first, since the other helpers use the graph it creates, and
 * occupancy tags are set on the scanned grid afterwards. The two PathSmoothing tests need no
 * engine: they search a GridGraph directly with AStar, using fixed seeds so that a failing query
 * can be repeated. ComputePath is called directly where only the choice of end nodes matters and
 * no frame is needed.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <random>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/pathfinding/GridText.h"
#include "engine/pathfinding/NavigationGraph.h"
#include "engine/pathfinding/PathRequester.h"
#include "engine/pathfinding/PathSmoother.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 30.0;
// The game's occupancy tags and masks: monsters may cross free and hero nodes, the hero all three.
constexpr uint32_t kEnemyTag = 29, kPlayerTag = 30;
constexpr uint32_t kMonsterMask = TagBit(0) | TagBit(kPlayerTag);
constexpr uint32_t kHeroMask = TagBit(0) | TagBit(kEnemyTag) | TagBit(kPlayerTag);

// A level object holding the navigation graph, read from text rows, and characters that ask it.
class PathRequests : public ::testing::Test {
protected:
    // The rows are copied into m_rows before the scan because the graph keeps the source it was
    // given and may read it again after the caller's temporary vector is gone. There must be at
    // least one row, since rows[0] gives the width. ASSERT_TRUE returns from Load only, so a test
    // would run on after a failed scan.
    void Load(const std::vector<std::string>& rows) {
        m_rows = rows;
        auto* level = GameObject::Create("LayoutRoot");
        graph = level->AddComponent<NavigationGraph>();
        graph->Configure({static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 1.0f, {}});
        ASSERT_TRUE(graph->Scan([this](int x, int z, Vector3) { return GridText::Sample(m_rows[z][x]); }));
    }
    // The mask decides which tags the character may stand on and cross. The smoother is a separate
    // component on the same object, where the requester finds it, so without it the answer keeps
    // one point per node.
    PathRequester* Character(uint32_t mask, bool smooth = false) {
        auto* go = GameObject::Create("CharacterBody");
        auto* requester = go->AddComponent<PathRequester>();
        requester->SetTraversableTags(mask);
        if (smooth) go->AddComponent<PathSmoother>();
        return requester;
    }
    // Tags a node and, like a monster does, its linked neighbours.
    void Occupy(int x, int z, uint32_t tag, bool neighbours) {
        // Only linked nodes are tagged besides the node itself, so walls are left alone. In an
        // open room this marks a 3 by 3 block; in a corridor one node wide it marks three nodes in
        // a row.
        const NodeIndex n = graph->Graph().IndexOf(x, z);
        graph->Graph().SetTag(n, tag);
        if (!neighbours) return;
        std::vector<NodeIndex> links;
        graph->Graph().GetNeighbours(n, links);
        for (NodeIndex m : links) graph->Graph().SetTag(m, tag);
    }
    // Requests and steps until the answer; fails the test when none comes.
    PathPtr Run(PathRequester* requester, Vector3 from, Vector3 to) {
        // The loop stops at the frame that brings the answer, so a test that goes on stepping
        // afterwards loses no frames. The check is an EXPECT because gtest's ASSERT macros cannot
        // be used in a function that returns a value; without an answer the caller gets a null
        // pointer.
        PathPtr answer;
        requester->StartPath(from, to, [&](const PathPtr& p) { answer = p; });
        for (int i = 0; i < 3 && !answer; ++i) engine.Step(kFrame);
        EXPECT_TRUE(answer) << "no answer";
        return answer;
    }

    // gtest builds a new fixture for each test, so every test of this fixture starts with its own
    // engine, without graphs or requesters from the test before.
    Engine engine;
    NavigationGraph* graph = nullptr;
    // The scan source reads these rows through the fixture pointer, so they must keep matching the
    // size the graph was configured with.
    std::vector<std::string> m_rows;
};

TEST_F(PathRequests, AnswerComesOnALaterFrameNeverInsideTheRequest) {
    Load({"......", "......"});
    auto* requester = Character(kAllTags);
    int calls = 0;
    int64_t answeredFrame = -1;
    // Taken before the request, so the frame number seen in the callback can be compared with the
    // frame of the call.
    const int64_t requestFrame = Time::frameCount();
    PathPtr path = requester->StartPath({0.5f, 0, 0.5f}, {5.5f, 0, 1.5f}, [&](const PathPtr& p) {
        ++calls;
        answeredFrame = Time::frameCount();
        EXPECT_TRUE(p->IsDone());
    });
    // Nothing may have happened yet: a caller can store the returned path or finish its own setup
    // before the callback runs. The returned handle is filled in later, which is why the same path
    // is read again after the step.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(path->IsDone());
    EXPECT_FALSE(requester->IsDone());
    engine.Step(kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_GT(answeredFrame, requestFrame);
    EXPECT_TRUE(requester->IsDone());
    EXPECT_FALSE(path->Error());
    EXPECT_EQ(path->VectorPath().front(), (Vector3{0.5f, 0, 0.5f}));
    EXPECT_EQ(path->VectorPath().back(), (Vector3{5.5f, 0, 1.5f}));
    // Three idle frames would reveal a request that stayed pending after it was answered.
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(calls, 1) << "answered once";
}

TEST_F(PathRequests, ARequestFromAFixedStepIsAnsweredOnTheNextFrame) {
    Load({"....."});
    struct Planner : Component {
        PathRequester* requester = nullptr;
        int64_t asked = -1, answered = -1;
        void FixedUpdate() override {
            // One frame may hold several fixed steps, so the guard keeps this to a single request.
            // A second one would replace the first and move the frame being measured.
            if (asked >= 0) return;
            asked = Time::frameCount();
            requester->StartPath({0.5f, 0, 0.5f}, {4.5f, 0, 0.5f},
                                 [this](const PathPtr&) { answered = Time::frameCount(); });
        }
    };
    auto* requester = Character(kAllTags);
    auto* planner = requester->gameObject()->AddComponent<Planner>();
    // Must be set before the first step, because FixedUpdate uses the pointer without a check.
    planner->requester = requester;
    engine.Step(kFrame); // starts; the fixed step of this frame asks
    engine.Step(kFrame);
    ASSERT_GE(planner->asked, 0);
    // The frame that runs the first fixed step is not taken for granted. If the request was only
    // made in the second step, this third one brings the answer; the check below compares the two
    // frame numbers, not the number of steps.
    if (planner->answered < 0) engine.Step(kFrame);
    EXPECT_EQ(planner->answered, planner->asked + 1);
}

TEST_F(PathRequests, OccupancyTagsSnapTheEndsAndSteerMonstersAroundEachOther) {
    // An open room; a monster M at (1, 2) tags its node and neighbours; the hero H at (7, 2).
    Load({
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    // Tags x 0 to 2 and z 1 to 3 as a monster's block. The hero's tag below covers its single
    // node, so the ground around the hero stays free.
    Occupy(1, 2, kEnemyTag, true);
    Occupy(7, 2, kPlayerTag, false);
    auto* monster = Character(kMonsterMask);
    auto* hero = Character(kHeroMask);
    const Vector3 monsterAt = GridText::Centre(1, 2), heroAt = GridText::Centre(7, 2);

    // The monster stands on its own tagged node: its start moves to the nearest free node, two
    // squares away, and it reaches the hero's node, which it may cross.
    PathPtr chase = Run(monster, monsterAt, heroAt);
    ASSERT_FALSE(chase->Error()) << chase->ErrorText();
    EXPECT_TRUE(chase->StartSnapped());
    EXPECT_EQ(graph->Graph().Tag(chase->StartNode()), 0u);
    // The block's corners lie about 1.41 away and are tagged too, so the nearest free centres are
    // (3, 2), (1, 0) and (1, 4), each exactly 2 away. A smaller distance would mean the start was
    // put on a tagged node.
    EXPECT_FLOAT_EQ(Vector3::Distance(graph->Graph().NodePosition(chase->StartNode()), monsterAt), 2.0f);
    EXPECT_FALSE(chase->EndSnapped());
    // An end that did not snap keeps the requested point itself, so the comparison can be exact.
    EXPECT_EQ(chase->VectorPath().back(), heroAt);
    for (NodeIndex n : chase->Nodes()) EXPECT_NE(graph->Graph().Tag(n), kEnemyTag);

    // The hero crosses everything: a straight line to the monster.
    PathPtr back = Run(hero, heroAt, monsterAt);
    ASSERT_FALSE(back->Error());
    EXPECT_FALSE(back->StartSnapped());
    EXPECT_FALSE(back->EndSnapped());
    // From x = 7.5 to x = 1.5 is 6 units. Any detour round the tagged block would make the path
    // longer.
    EXPECT_FLOAT_EQ(back->TotalLength(), 6.0f);

    // A second monster at (4, 2) targeting the first: the end moves off the tagged block, and
    // the path goes round the block instead of through it.
    PathPtr toFriend = Run(monster, GridText::Centre(4, 0), monsterAt);
    ASSERT_FALSE(toFriend->Error());
    EXPECT_TRUE(toFriend->EndSnapped());
    EXPECT_EQ(graph->Graph().Tag(toFriend->EndNode()), 0u);
    // Checks the whole route and not just its ends, since a path could start and finish on free
    // nodes and still cut through the block.
    for (NodeIndex n : toFriend->Nodes()) EXPECT_NE(graph->Graph().Tag(n), kEnemyTag);
}

TEST_F(PathRequests, AMonsterCannotSqueezePastAnotherInACorridorButTheHeroCan) {
    Load({
        "#########",
        ".........",
        "#########",
    });
    // The walls above and below have no links, so this tags (3, 1), (4, 1) and (5, 1). Both ends
    // of the monster's request stay on free nodes, so snapping cannot help and the search itself
    // has to fail.
    Occupy(4, 1, kEnemyTag, true); // a monster in the middle of the corridor
    PathPtr blocked = Run(Character(kMonsterMask), GridText::Centre(0, 1), GridText::Centre(8, 1));
    EXPECT_TRUE(blocked->Error());
    EXPECT_FALSE(blocked->ErrorText().empty());
    EXPECT_TRUE(blocked->VectorPath().empty());
    // A search that finds no way still finishes: the state is Done with the error flag set.
    // Cancelled is kept for requests that were dropped, so callers must look at both.
    EXPECT_EQ(blocked->State(), PathState::Done);

    PathPtr hero = Run(Character(kHeroMask), GridText::Centre(0, 1), GridText::Centre(8, 1));
    EXPECT_FALSE(hero->Error());
    EXPECT_FLOAT_EQ(hero->TotalLength(), 8.0f);
}

TEST_F(PathRequests, UnreachableAndImpossibleRequestsFailWithTheErrorFlag) {
    Load({
        "......",
        "...###",
        "...#.#",
        "...###",
    });
    auto* requester = Character(kAllTags);
    // Node (4, 2) is walkable but has walls on all eight sides. The end therefore stays where it
    // is, and the request fails because no route leads there.
    PathPtr boxed = Run(requester, GridText::Centre(0, 0), GridText::Centre(4, 2));
    EXPECT_TRUE(boxed->Error());
    // The point's own node is fine; a point on a wall snaps instead of failing.
    PathPtr onWall = Run(requester, GridText::Centre(0, 0), GridText::Centre(4, 1));
    // The centres of (4, 0) and (4, 2) are equally far from this wall node, but (4, 2) is boxed
    // in. The request can only succeed if the end goes to a node that can be reached, such as (4,
    // 0).
    EXPECT_FALSE(onWall->Error());
    EXPECT_TRUE(onWall->EndSnapped());
    // Nothing the requester may use at all.
    auto* picky = Character(TagBit(12));
    // No node in the grid carries tag 12, so there is nothing for either end to snap to, although
    // both points lie on walkable ground.
    PathPtr none = Run(picky, GridText::Centre(0, 0), GridText::Centre(1, 0));
    EXPECT_TRUE(none->Error());
    // Without an active graph.
    graph->SetEnabled(false);
    EXPECT_EQ(NavigationGraph::Active(), nullptr);
    // The request is still accepted and answered through the callback, with an error. A caller
    // needs no separate path for a level whose graph is switched off.
    PathPtr noGraph = Run(requester, GridText::Centre(0, 0), GridText::Centre(1, 0));
    EXPECT_TRUE(noGraph->Error());
    graph->SetEnabled(true);
    EXPECT_EQ(NavigationGraph::Active(), graph);
}

TEST_F(PathRequests, AnEndStaysOnItsOwnNodeWhenTheMaskMayUseItAndElseSnapsToTheNearest) {
    Load({
        "..E...",
        ".#E...",
        "...P..",
    });
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct EndCase {
        const char* what;
        Vector3 point;
        uint32_t mask;
        // A negative x stands for "no node at all", and z is then ignored.
        int x, z; // the node expected; x < 0: none
        bool snapped;
    };
    // Traced for the point (2.4, 1.5) and a monster: its own node (2, 1) has tag 29 and so has (2,
    // 0). The centre of (2, 2) is about 1.005 away, that of (3, 1) is 1.1 and that of (1, 2) about
    // 1.35, so (2, 2) wins. For the wall at (1, 1), the nodes (1, 0), (0, 1) and (1, 2) are
    // equally near, and the expected answer fixes that tie on (1, 0).
    const EndCase cases[] = {
        {"own free node", {0.3f, 0, 0.7f}, kMonsterMask, 0, 0, false},
        {"own hero node", GridText::Centre(3, 2), kMonsterMask, 3, 2, false},
        {"own monster node, hero", GridText::Centre(2, 1), kHeroMask, 2, 1, false},
        {"own monster node, monster", {2.4f, 0, 1.5f}, kMonsterMask, 2, 2, true},
        {"wall", GridText::Centre(1, 1), kMonsterMask, 1, 0, true},
        {"left of the grid", {-3.0f, 0, 2.5f}, kMonsterMask, 0, 2, true},
        {"beyond the far corner", {9.0f, 0, 9.0f}, kHeroMask, 5, 2, true},
        {"no node of the mask", GridText::Centre(0, 0), TagBit(12), -1, 0, true},
        {"not a number", {nan, 0, 0.5f}, kMonsterMask, -1, 0, true},
        {"infinitely far", {inf, 0, 0.5f}, kMonsterMask, -1, 0, true},
    };
    const GridGraph& grid = graph->Graph();
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        const NodeIndex expected = c.x < 0 ? kNoNode : grid.IndexOf(c.x, c.z);
        // As the end, from a start on a free node; and as the start, toward that node.
        Path asEnd(GridText::Centre(0, 2), c.point, c.mask);
        // Computes at once, without a requester or a frame, so the loop can run two paths for each
        // case.
        graph->ComputePath(asEnd);
        // With no usable node there is no position to compare, so the case ends after the error
        // and the missing end node have been checked.
        if (expected == kNoNode) {
            EXPECT_TRUE(asEnd.Error());
            EXPECT_EQ(asEnd.EndNode(), kNoNode);
            continue;
        }
        EXPECT_EQ(asEnd.EndNode(), expected);
        EXPECT_EQ(asEnd.EndSnapped(), c.snapped);
        Path asStart(c.point, GridText::Centre(0, 2), c.mask);
        graph->ComputePath(asStart);
        EXPECT_EQ(asStart.StartNode(), expected);
        EXPECT_EQ(asStart.StartSnapped(), c.snapped);
        // Stops the test before front() is called on an empty vector, which would be undefined.
        ASSERT_FALSE(asStart.VectorPath().empty());
        // A snapped end stands at its node's centre, an own one where it was asked.
        const Vector3 first = asStart.VectorPath().front();
        const Vector3 want = c.snapped ? grid.NodePosition(expected) : c.point;
        EXPECT_EQ(first.x, want.x);
        EXPECT_EQ(first.z, want.z);
    }
}

// A requester makes its later paths in the room of earlier ones nobody holds any more: every
// answer must read as a fresh requester's would, whatever came before it, and a path someone
// still holds must never change under them.
TEST_F(PathRequests, EachAnswerReadsAsAFreshRequestersAndHeldPathsStayAsTheyWere) {
    Load({
        "........",
        "...###..",
        "...#.#..",
        "...###..",
        "........",
    });
    // Each ask is made by one long-lived requester and again by a new one; keep decides whether
    // the pair of answers is held through the asks that follow.
    struct Ask {
        const char* name;
        Vector3 from, to;
        bool keep; // the test holds on to the answer
    };
    // The order matters. Long answers, failures, snapped ends and very short paths follow one
    // another, so points, error text or snap flags left over from an earlier path would show up in
    // the next answer.
    const Ask asks[] = {
        {"a long way round", GridText::Centre(0, 0), GridText::Centre(7, 4), false},
        {"into the walled box", GridText::Centre(0, 0), GridText::Centre(4, 2), false},
        {"both ends on walls", GridText::Centre(3, 1), GridText::Centre(5, 3), false},
        {"a short hop, held", {0.3f, 0, 0.6f}, {1.7f, 0, 0.2f}, true},
        {"into the box again", GridText::Centre(7, 0), GridText::Centre(4, 2), false},
        {"far from the held one", GridText::Centre(7, 4), GridText::Centre(0, 4), false},
        {"the start's own node", {2.2f, 0, 4.4f}, {2.6f, 0, 4.1f}, true},
        {"back across", GridText::Centre(6, 1), GridText::Centre(0, 2), false},
        {"into the box a third time", GridText::Centre(0, 4), GridText::Centre(4, 2), false},
    };
    // Floats are compared as bits, so even 0 and -0 count as different. The size is asserted first
    // because the loop indexes both vectors; that ASSERT leaves the lambda only, not the test.
    auto same = [](const Path& a, const Path& b) {
        EXPECT_EQ(a.State(), b.State());
        EXPECT_EQ(a.Error(), b.Error());
        EXPECT_EQ(a.ErrorText(), b.ErrorText());
        EXPECT_EQ(a.Nodes(), b.Nodes());
        ASSERT_EQ(a.VectorPath().size(), b.VectorPath().size());
        for (size_t i = 0; i < a.VectorPath().size(); ++i) {
            EXPECT_EQ(std::bit_cast<uint32_t>(a.VectorPath()[i].x), std::bit_cast<uint32_t>(b.VectorPath()[i].x)) << i;
            EXPECT_EQ(std::bit_cast<uint32_t>(a.VectorPath()[i].z), std::bit_cast<uint32_t>(b.VectorPath()[i].z)) << i;
        }
        EXPECT_EQ(a.StartNode(), b.StartNode());
        EXPECT_EQ(a.EndNode(), b.EndNode());
        EXPECT_EQ(a.StartSnapped(), b.StartSnapped());
        EXPECT_EQ(a.EndSnapped(), b.EndSnapped());
        EXPECT_EQ(std::bit_cast<uint32_t>(a.TotalLength()), std::bit_cast<uint32_t>(b.TotalLength()));
        EXPECT_EQ(a.StartPoint(), b.StartPoint());
        EXPECT_EQ(a.EndPoint(), b.EndPoint());
    };
    auto* requester = Character(kAllTags, true);
    std::vector<std::pair<PathPtr, PathPtr>> held; // an answer and a fresh requester's for the same ask
    for (const Ask& ask : asks) {
        SCOPED_TRACE(ask.name);
        PathPtr answer = Run(requester, ask.from, ask.to);
        // A new character for every ask, so its requester has no earlier paths whose room it could
        // use.
        PathPtr fresh = Run(Character(kAllTags, true), ask.from, ask.to);
        ASSERT_TRUE(answer && fresh);
        same(*answer, *fresh);
        if (ask.keep) held.emplace_back(answer, fresh);
        // Every held pair is checked again after each ask, so a later request that writes into a
        // held path is caught at the ask that did it.
        for (const auto& [kept, reference] : held) same(*kept, *reference);
    }
    // A cancelled request's path is one nobody may be left holding either.
    PathPtr cancelled = requester->StartPath(GridText::Centre(0, 0), GridText::Centre(7, 4), nullptr);
    requester->CancelPending();
    EXPECT_EQ(cancelled->State(), PathState::Cancelled);
    PathPtr after = Run(requester, GridText::Centre(0, 4), GridText::Centre(7, 0));
    // Checked again after another request has run: the test still holds this path, so the
    // requester may not use its room for the new answer.
    EXPECT_EQ(cancelled->State(), PathState::Cancelled);
    EXPECT_TRUE(cancelled->VectorPath().empty());
    same(*after, *Run(Character(kAllTags, true), GridText::Centre(0, 4), GridText::Centre(7, 0)));
    // Failures before the ends are looked at, made in the room of a path whose ends had snapped.
    Run(requester, GridText::Centre(3, 1), GridText::Centre(5, 3));
    // Neither this answer nor the one before it is kept, so nobody holds them when the failing
    // requests below are made.
    Run(requester, GridText::Centre(0, 0), GridText::Centre(1, 0));
    graph->SetEnabled(false);
    // With the graph switched off, the requests fail before any end is located. Start and end
    // nodes and snap flags must then read as on a new path, not as the snapped path left them.
    for (int i = 0; i < 2; ++i) {
        PathPtr answer = Run(requester, GridText::Centre(3, 1), GridText::Centre(5, 3));
        same(*answer, *Run(Character(kAllTags, true), GridText::Centre(3, 1), GridText::Centre(5, 3)));
    }
    graph->SetEnabled(true);
}

TEST_F(PathRequests, PendingRequestsAreCancelledWithTheirRequester) {
    Load({"....."});
    int calls = 0;
    // Shared by the destroyed, the disabled and the replacing request. The total of 1 at the end
    // therefore shows that neither of the first two was answered.
    auto count = [&](const PathPtr&) { ++calls; };

    auto* destroyed = Character(kAllTags);
    PathPtr a = destroyed->StartPath(GridText::Centre(0, 0), GridText::Centre(4, 0), count);
    // Happens before any frame has run, so the request is still pending. The path stays readable
    // afterwards because the test holds it, but the requester pointer must not be used again.
    GameObject::DestroyImmediate(destroyed->gameObject());

    auto* disabled = Character(kAllTags);
    PathPtr b = disabled->StartPath(GridText::Centre(0, 0), GridText::Centre(4, 0), count);
    disabled->gameObject()->SetActive(false);

    auto* replaced = Character(kAllTags);
    int firstCalls = 0;
    PathPtr c1 =
        replaced->StartPath(GridText::Centre(0, 0), GridText::Centre(4, 0), [&](const PathPtr&) { ++firstCalls; });
    // A requester has one pending request at a time: this second call cancels the first, whose own
    // counter must stay at 0.
    PathPtr c2 = replaced->StartPath(GridText::Centre(0, 0), GridText::Centre(3, 0), count);

    engine.StepFrames(3, kFrame);
    EXPECT_EQ(a->State(), PathState::Cancelled);
    EXPECT_EQ(b->State(), PathState::Cancelled);
    // A cancelled path also carries the error flag, so code that only checks Error() will not take
    // it for a usable route.
    EXPECT_TRUE(a->Error());
    EXPECT_EQ(c1->State(), PathState::Cancelled);
    EXPECT_EQ(firstCalls, 0);
    EXPECT_EQ(c2->State(), PathState::Done);
    EXPECT_EQ(calls, 1) << "only the replacing request is answered";

    // An inactive requester refuses at once and never calls back.
    PathPtr refused = disabled->StartPath(GridText::Centre(0, 0), GridText::Centre(4, 0), count);
    EXPECT_EQ(refused->State(), PathState::Cancelled);
    // Waking the object up must not revive the refused request; the two frames after this would
    // deliver it if it had been stored.
    disabled->gameObject()->SetActive(true);
    engine.StepFrames(2, kFrame);
    EXPECT_EQ(calls, 1);
}

TEST_F(PathRequests, ACallbackMayRequestAgainOrDestroyItsRequester) {
    Load({"....."});
    auto* requester = Character(kAllTags);
    int answers = 0;
    // A std::function rather than auto, because the lambda has to name itself to ask again. The
    // third answer makes no new request, which ends the chain.
    std::function<void(const PathPtr&)> again = [&](const PathPtr&) {
        if (++answers < 3) requester->StartPath(GridText::Centre(0, 0), GridText::Centre(4, 0), again);
    };
    requester->StartPath(GridText::Centre(0, 0), GridText::Centre(4, 0), again);
    for (int i = 1; i <= 4; ++i) {
        engine.Step(kFrame);
        // Traced: frames 1, 2 and 3 bring the answers 1, 2 and 3, and frame 4 adds none. If a
        // request made inside a callback were answered in the same frame, the count would already
        // be 3 after the first step.
        EXPECT_EQ(answers, std::min(i, 3)) << "one answer per frame";
    }

    auto* doomed = Character(kAllTags);
    bool called = false;
    // The object is destroyed while its requester is still delivering the answer, so the step has
    // to get through losing the requester in the middle of the call.
    doomed->StartPath(GridText::Centre(0, 0), GridText::Centre(4, 0), [&](const PathPtr&) {
        called = true;
        GameObject::DestroyImmediate(doomed->gameObject());
    });
    engine.Step(kFrame);
    EXPECT_TRUE(called);
}

TEST_F(PathRequests, UpdatesAndRescansChangeLaterPaths) {
    Load({
        ".....",
        ".....",
        ".....",
    });
    // The source the level reads: a door that opens and closes on row 1.
    bool doorClosed = false;
    // Replaces the source that Load gave the graph but reads nothing yet. The door flag is
    // captured by reference, so a change to it reaches the grid only through the next update or
    // scan.
    graph->SetNodeSource([&](int x, int z, Vector3) {
        GridNodeSample s;
        // A closed door blocks x = 2 in every row, so how much of the wall the grid has depends on
        // how many of its nodes have been read again.
        s.walkable = !(doorClosed && x == 2);
        (void)z;
        return s;
    });
    auto* requester = Character(kAllTags);
    EXPECT_FALSE(Run(requester, GridText::Centre(0, 1), GridText::Centre(4, 1))->Error());

    doorClosed = true;
    EXPECT_FALSE(Run(requester, GridText::Centre(0, 1), GridText::Centre(4, 1))->Error()) << "not read yet";
    // An update over the middle of the wall only leaves gaps at both ends.
    EXPECT_EQ(graph->UpdateGraph(Bounds{{2.25f, -0.5f, 1.25f}, {2.75f, 0.5f, 1.75f}}), 1);
    // Only (2, 1) was read again, because the bounds lie wholly inside that node. The straight way
    // was 4 units long, and going through row 0 or row 2 must cost more.
    PathPtr around = Run(requester, GridText::Centre(0, 1), GridText::Centre(4, 1));
    ASSERT_FALSE(around->Error());
    EXPECT_GT(around->TotalLength(), 4.0f);
    // The rescan closes the whole wall.
    ASSERT_TRUE(graph->Scan());
    // Scan() without an argument reads the source set above. All three nodes of the column are now
    // walls, which cuts the left side off from the right.
    EXPECT_TRUE(Run(requester, GridText::Centre(0, 1), GridText::Centre(4, 1))->Error());
}

TEST(NavigationGraphScan, ScanTimeAndRefusalsWithoutSourceOrGrid) {
    Engine engine;
    LogCapture log;
    auto* graph = GameObject::Create("Graph")->AddComponent<NavigationGraph>();
    EXPECT_EQ(NavigationGraph::Active(), graph);
    EXPECT_EQ(graph->LastScanTime(), 0.0);
    EXPECT_FALSE(graph->IsScanned());
    EXPECT_FALSE(graph->Scan()) << "no grid, no source";
    // Refused for want of a grid, yet the source is kept: the Scan() after Configure below
    // succeeds without being given another one.
    EXPECT_FALSE(graph->Scan([](int, int, Vector3) { return GridNodeSample{}; })) << "no grid";
    EXPECT_TRUE(log.Contains("cannot scan"));
    ASSERT_TRUE(graph->Configure({4, 4, 1, {}}));
    EXPECT_TRUE(graph->Scan());
    EXPECT_GT(graph->LastScanTime(), 0.0);
    EXPECT_TRUE(graph->IsScanned());
    // The same dimensions again, and still the graph counts as unscanned. Anyone who calls
    // Configure has to scan afterwards.
    graph->Configure({4, 4, 1, {}});
    EXPECT_FALSE(graph->IsScanned()) << "a new grid is not scanned";

    auto* other = GameObject::Create("Other")->AddComponent<NavigationGraph>();
    EXPECT_EQ(NavigationGraph::Active(), other) << "the last enabled wins";
    GameObject::DestroyImmediate(other->gameObject());
    EXPECT_EQ(NavigationGraph::Active(), graph);

    // A second engine sees only its own graphs.
    Engine second;
    // Creating the second engine makes it the current one, and Active() looks only there. ActiveIn
    // reaches the first engine's graph by naming that engine.
    EXPECT_EQ(NavigationGraph::Active(), nullptr);
    EXPECT_EQ(NavigationGraph::ActiveIn(&engine), graph);
    // Created while the second engine is current, so the body and its requester belong to that
    // engine and wait for its frames.
    auto* requester = GameObject::Create("Body")->AddComponent<PathRequester>();
    PathPtr answer;
    requester->StartPath({0.5f, 0, 0.5f}, {2.5f, 0, 0.5f}, [&](const PathPtr& p) { answer = p; });
    engine.Step(kFrame);
    EXPECT_FALSE(answer) << "the first engine's frames do not run the second's requesters";
    second.Step(kFrame);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->Error()) << "no graph in the second engine";
}

// The settings are written in the order subdivisions, iterations, strength. {1, 8, 0.5f} halves
// each segment and then makes eight passes, moving points half of the way.
struct SmoothCase {
    const char* name;
    SimpleSmoothSettings settings;
};

TEST(PathSmoothing, KeepsLineOfSightEndsAndNeverLengthens) {
    // The game's settings rarely reach a wall; pulling hard toward a straight line would cut
    // through walls everywhere without the line-of-sight check.
    const SmoothCase cases[] = {{"game settings", {1, 8, 0.5f}}, {"pulled tight", {2, 64, 1.0f}}};
    for (const auto& c : cases) {
        // Seeded inside the loop, so both settings meet the same grid and the same queries.
        std::mt19937 rng(77);
        GridGraph graph({48, 48, 0.5f, {-12, 0, -12}});
        graph.Scan([&](int, int, Vector3) {
            GridNodeSample s;
            s.walkable = rng() % 100 >= 25;
            s.tag = rng() % 100 < 10 ? 29u : 0u;
            return s;
        });
        AStar search;
        std::uniform_int_distribution<NodeIndex> pick(0, graph.NodeCount() - 1);
        int smoothed = 0, shortened = 0;
        for (int q = 0; q < 300; ++q) {
            // Even queries refuse tag 29 and odd ones accept every tag, so smoothed lines are
            // tested against forbidden nodes as well as walls.
            const uint32_t mask = q % 2 ? kAllTags : TagBit(0);
            std::vector<NodeIndex> nodes;
            // A random end may lie on a wall or a refused node, and then the search fails and the
            // query is skipped. Paths of one or two nodes have no inner corner to smooth.
            if (!search.Search(graph, pick(rng), pick(rng), mask, nodes) || nodes.size() < 3) continue;
            std::vector<Vector3> raw;
            for (NodeIndex n : nodes) raw.push_back(graph.NodePosition(n));
            std::vector<Vector3> points = raw;
            PathSmoother::Smooth(points, graph, mask, c.settings);
            ++smoothed;
            const size_t parts = size_t{1} << c.settings.subdivisions;
            // Each raw segment becomes a fixed number of parts, and the last point is added once.
            // With 5 raw points and 1 subdivision that is 4 * 2 + 1 = 9; with 2 subdivisions it is
            // 4 * 4 + 1 = 17.
            ASSERT_EQ(points.size(), (raw.size() - 1) * parts + 1) << c.name;
            EXPECT_EQ(points.front(), raw.front()) << c.name;
            EXPECT_EQ(points.back(), raw.back()) << c.name;
            float rawLength = 0, length = 0;
            for (size_t i = 1; i < raw.size(); ++i) rawLength += Vector3::Distance(raw[i - 1], raw[i]);
            for (size_t i = 1; i < points.size(); ++i) {
                length += Vector3::Distance(points[i - 1], points[i]);
                ASSERT_TRUE(graph.IsSegmentClear(points[i - 1], points[i], mask))
                    << c.name << ": query " << q << " segment " << i;
            }
            // The small allowance covers rounding in two sums with different numbers of terms.
            EXPECT_LE(length, rawLength + 1e-4f) << c.name;
            if (length < rawLength - 1e-3f) ++shortened;
        }
        // Guards against a test that passes because nearly every query was skipped.
        EXPECT_GT(smoothed, 100) << c.name;
        EXPECT_GT(shortened, smoothed / 2) << c.name << ": smoothing must actually round the corners";
    }
}

// The rule written plainly: subdivide, then move each inner point halfway (by the strength)
// toward its neighbours' midpoint when both lines to them stay clear.
std::vector<Vector3> PlainSmooth(std::vector<Vector3> points, const GridGraph& graph, uint32_t mask,
                                 const SimpleSmoothSettings& settings) {
    // With 0 subdivisions parts is 1, and the copy of the input is used as it stands. Otherwise
    // the list is rebuilt, and the input must not be empty because its last point is read.
    const int parts = 1 << settings.subdivisions;
    std::vector<Vector3> split = points;
    if (parts > 1) split.clear();
    for (size_t i = 0; parts > 1 && i + 1 < points.size(); ++i)
        for (int k = 0; k < parts; ++k)
            split.push_back(
                Vector3::LerpUnclamped(points[i], points[i + 1], static_cast<float>(k) / static_cast<float>(parts)));
    // The inner loop stops before the end of each segment so that shared points are not doubled;
    // the very last point therefore has to be added here.
    if (parts > 1) split.push_back(points.back());
    // Points move in place, from front to back, so point i already sees the new position of point
    // i - 1. Working from a copy of the previous pass, or in another order, would give different
    // bits.
    for (int it = 0; it < settings.iterations; ++it)
        for (size_t i = 1; i + 1 < split.size(); ++i) {
            const Vector3 moved =
                Vector3::LerpUnclamped(split[i], (split[i - 1] + split[i + 1]) * 0.5f, settings.strength);
            // A refused move leaves the point where it was, and the next pass tries again with
            // whatever its neighbours have become. The two end points are never touched.
            if (graph.IsSegmentClear(split[i - 1], moved, mask) && graph.IsSegmentClear(moved, split[i + 1], mask))
                split[i] = moved;
        }
    return split;
}

// Compares bit patterns because == would call 0 and -0 equal and a NaN unequal to itself; one of
// the cases below contains a NaN point.
bool SameBits(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
    if (a.size() != b.size()) return false;
    auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    for (size_t i = 0; i < a.size(); ++i)
        if (bits(a[i].x) != bits(b[i].x) || bits(a[i].y) != bits(b[i].y) || bits(a[i].z) != bits(b[i].z)) return false;
    return true;
}

// The points are scaled by nodeSize and moved by origin in x and z only. Their y is used as
// written and has to suit the origin's height.
struct PlainCase {
    const char* name;
    std::vector<std::string> rows;
    float nodeSize;
    Vector3 origin;
    uint32_t mask;
    std::vector<Vector3> points; // in grid units, scaled and moved like the grid
};

// The smoother keeps squares, bitmaps and skips unchanged points; its answers must still be the
// plain rule's, to the last bit, or recorded runs would drift.
TEST(PathSmoothing, GivesThePlainRulesPointsBitForBit) {
    // The diagonal from (2, 3) over (3, 2) and (4, 1) to (5, 0) passes walls at (2, 2), (3, 1) and
    // (4, 0), each touching a corner the path crosses. Small errors in the clearance check would
    // show there first.
    const std::vector<std::string> squeeze = {
        "....#....", "...#.....", "..#..#...", ".#..#....", "...#..E..", "......E..",
    };
    const PlainCase cases[] = {
        {"diagonal squeezes between walls",
         squeeze,
         1.0f,
         {},
         kAllTags,
         {{0.5f, 0, 5.5f}, {2.5f, 0, 3.5f}, {3.5f, 0, 2.5f}, {4.5f, 0, 1.5f}, {5.5f, 0, 0.5f}, {8.5f, 0, 0.5f}}},
        {"around refused tags",
         squeeze,
         0.5f,
         {-2, 0, 3},
         kMonsterMask,
         {{4.5f, 0, 5.5f}, {5.5f, 0, 4.5f}, {5.5f, 0, 3.5f}, {6.5f, 0, 2.5f}, {7.5f, 0, 3.5f}, {7.5f, 0, 5.5f}}},
        // Squares are then found by dividing, not by multiplying.
        {"a node size without an exact reciprocal",
         squeeze,
         0.7f,
         {1.3f, 0, -2.1f},
         kMonsterMask,
         {{0.5f, 0, 5.5f}, {2.5f, 0, 3.5f}, {3.5f, 0, 2.5f}, {4.5f, 0, 1.5f}, {5.5f, 0, 0.5f}, {8.5f, 0, 0.5f}}},
        {"along the grid border",
         {".....", ".###.", "....."},
         1.0f,
         {},
         kAllTags,
         {{0.0f, 0, 0.0f}, {4.5f, 0, 0.5f}, {4.5f, 0, 2.5f}, {0.5f, 0, 2.5f}, {0.01f, 0, 2.99f}}},
        {"corner turns hugging walls",
         {"#...#", "..#..", "#...#"},
         1.0f,
         {},
         kAllTags,
         {{0.5f, 0, 1.5f}, {1.5f, 0, 2.5f}, {2.5f, 0, 2.5f}, {3.5f, 0, 1.5f}, {4.5f, 0, 1.5f}}},
        {"ends off the grid and on walls",
         {"....", ".##.", "...."},
         1.0f,
         {},
         kAllTags,
         {{-1.0f, 0, 0.5f}, {0.5f, 0, 0.5f}, {1.5f, 0, 1.5f}, {3.5f, 0, 2.5f}, {5.0f, 0, 2.5f}}},
        {"heights and a point that is not a number",
         {"....", "...."},
         1.0f,
         {0, 2, 0},
         kAllTags,
         {{0.5f, 2, 0.5f}, {1.5f, 3, 1.5f}, {std::nanf(""), 2, 0.5f}, {3.5f, 2, 1.5f}}},
    };
    // The last entry has no subdivisions, so the points are smoothed without being split first.
    const SimpleSmoothSettings settings[] = {{1, 8, 0.5f}, {2, 64, 1.0f}, {0, 3, 0.3f}};
    for (const auto& c : cases) {
        GridText g(c.rows);
        GridGraph& graph = g.graph;
        // GridText lays its grid out with unit nodes at the origin, so the case's own size and
        // origin are set here and the rows are scanned again.
        graph.Configure({graph.Width(), graph.Depth(), c.nodeSize, c.origin});
        graph.Scan([&](int x, int z, Vector3) { return GridText::Sample(c.rows[z][x]); });
        std::vector<Vector3> raw;
        // For nodes of 0.5 with the origin at (-2, 0, 3), the point (4.5, 0, 5.5) becomes (0.25,
        // 0, 5.75).
        for (const Vector3& p : c.points)
            raw.push_back({c.origin.x + p.x * c.nodeSize, p.y, c.origin.z + p.z * c.nodeSize});
        for (const auto& s : settings) {
            std::vector<Vector3> points = raw;
            PathSmoother::Smooth(points, graph, c.mask, s);
            EXPECT_TRUE(SameBits(points, PlainSmooth(raw, graph, c.mask, s)))
                << c.name << ", " << s.subdivisions << " subdivisions, " << s.iterations << " iterations";
        }
    }

    // Random rooms, wider than one bitmap word, with occupancy tags and both kinds of mask.
    for (const int width : {40, 70}) {
        std::mt19937 rng(static_cast<uint32_t>(width) * 31);
        GridGraph graph({width, 48, 0.5f, {-12, 0, -12}});
        graph.Scan([&](int, int, Vector3) {
            GridNodeSample s;
            s.walkable = rng() % 100 >= 22;
            s.tag = rng() % 100 < 8 ? kEnemyTag : 0u;
            return s;
        });
        AStar search;
        std::uniform_int_distribution<NodeIndex> pick(0, graph.NodeCount() - 1);
        int compared = 0;
        for (int q = 0; q < 200; ++q) {
            const uint32_t mask = q % 2 ? kHeroMask : kMonsterMask;
            std::vector<NodeIndex> nodes;
            if (!search.Search(graph, pick(rng), pick(rng), mask, nodes) || nodes.size() < 3) continue;
            std::vector<Vector3> raw;
            for (NodeIndex n : nodes) raw.push_back(graph.NodePosition(n));
            // A start inside its node, off the centre, as requests give it.
            raw.front() = raw.front() + Vector3{0.11f, 0, -0.07f};
            // The mask changes every query and the settings repeat every third, so six queries in
            // a row cover each pairing once.
            const SimpleSmoothSettings s = settings[q % 3];
            std::vector<Vector3> points = raw;
            PathSmoother::Smooth(points, graph, mask, s);
            // An ASSERT, so the first mismatch ends the test and names its width and query instead
            // of repeating itself for the rest.
            ASSERT_TRUE(SameBits(points, PlainSmooth(raw, graph, mask, s))) << "width " << width << " query " << q;
            ++compared;
        }
        EXPECT_GT(compared, 80);
    }
}

TEST_F(PathRequests, TheRequesterRunsItsSmootherBeforeTheCallback) {
    Load({
        "......",
        "......",
        "......",
        "......",
    });
    auto* plain = Character(kAllTags);
    auto* smooth = Character(kAllTags, true);
    const Vector3 from = GridText::Centre(0, 0), to = GridText::Centre(5, 2);
    PathPtr raw = Run(plain, from, to);
    PathPtr rounded = Run(smooth, from, to);
    ASSERT_FALSE(rounded->Error());
    // Five columns across and two rows down take five steps, two of them diagonal, which gives 6
    // nodes. One subdivision turns that into 5 * 2 + 1 = 11 points.
    EXPECT_EQ(raw->VectorPath().size(), 6u);
    EXPECT_EQ(rounded->VectorPath().size(), 11u);
    EXPECT_LT(rounded->TotalLength(), raw->TotalLength());
    EXPECT_EQ(rounded->VectorPath().front(), from);
    EXPECT_EQ(rounded->VectorPath().back(), to);

    // Only the component is disabled, not its object, so the requester goes on answering and
    // returns the 6 unsmoothed points.
    smooth->gameObject()->GetComponent<PathSmoother>()->SetEnabled(false);
    EXPECT_EQ(Run(smooth, from, to)->VectorPath().size(), 6u) << "a disabled smoother is skipped";
}

} // namespace
