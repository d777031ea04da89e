#include "simulation/movement/PathfindingSystem.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/Transform.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/NavigationGraph.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/FinalCast.h"
#include "simulation/movement/PhysicsBody.h"
#include "simulation/room/Room.h"
#include "simulation/RunLookup.h"

namespace GameLogic {
namespace {
constexpr size_t OCCUPIED_NODES_CAPACITY = 64;
// With more standings changed than this in one step, all are planned afresh: telling which of
// the others stand near one of them would cost more than it saves.
constexpr size_t kMostChangedKept = 4;
// Where standing i's share of a list starts, given where each share ends.
uint32_t ShareStart(const std::vector<uint32_t>& ends, size_t i) { return i == 0 ? 0 : ends[i - 1]; }
} // namespace

PathfindingSystem::PathfindingSystem() {
    m_temporarilyOccupiedNodes.reserve(OCCUPIED_NODES_CAPACITY);
    m_plannedNodes.reserve(OCCUPIED_NODES_CAPACITY);
}

void PathfindingSystem::ClearOccupiedNodes() {
    if (engine::NavigationGraph* graph = m_taggedGraph.Get()) {
        engine::GridGraph& grid = graph->Graph();
        for (engine::NodeIndex node : m_temporarilyOccupiedNodes)
            if (grid.IsValid(node)) grid.SetTag(node, TAG_FREE);
    }
    m_temporarilyOccupiedNodes.clear();
    m_markedTag.clear();
    m_owner.clear();
    m_markedEnds.clear();
    m_taggedGraph.Reset();
}

void PathfindingSystem::ChooseReplans(const engine::GridGraph& grid, bool keepUnchanged) {
    const size_t count = m_standings.size();
    m_plans.assign(count, Plan::Replan);
    if (!keepUnchanged) return;
    // Where the changed standings stood and stand, in grid coordinates; the places not filled lie
    // far off the grid, so that every standing is tested against all of them without a branch.
    constexpr int kFar = -(1 << 20);
    std::array<int, 2 * kMostChangedKept> movedX, movedZ;
    movedX.fill(kFar);
    movedZ.fill(kFar);
    size_t moved = 0;
    for (size_t i = 0; i < count; ++i) {
        if (m_standings[i] == m_markedStandings[i]) {
            m_plans[i] = Plan::Keep;
            continue;
        }
        if (moved == movedX.size()) return m_plans.assign(count, Plan::Replan);
        for (engine::NodeIndex node : {m_standings[i].node, m_markedStandings[i].node}) {
            movedX[moved] = grid.XOf(node);
            movedZ[moved++] = grid.ZOf(node);
        }
    }
    // A standing reaches only its node's 3 x 3 block: one more than two squares away from every
    // changed node, in either direction, shares no node with them, and whatever it took before
    // nobody else can take first now.
    for (size_t i = 0; i < count; ++i) {
        if (m_plans[i] != Plan::Keep) continue;
        const int x = grid.XOf(m_standings[i].node), z = grid.ZOf(m_standings[i].node);
        unsigned near = 0;
        for (size_t k = 0; k < movedX.size(); ++k)
            near |= static_cast<unsigned>(static_cast<unsigned>(movedX[k] - x + 2) <= 4u) &
                    static_cast<unsigned>(static_cast<unsigned>(movedZ[k] - z + 2) <= 4u);
        if (near != 0) m_plans[i] = Plan::Replan;
    }
}

void PathfindingSystem::Mark(engine::GridGraph& grid) {
    // Through local pointers, as in the planning: each byte store would reload the vectors.
    NodeMark* const marked = m_markedTag.data();
    const uint32_t* const owner = m_owner.data();
    const engine::NodeIndex* const old = m_temporarilyOccupiedNodes.data();
    const engine::NodeIndex* const planned = m_plannedNodes.data();
    const size_t count = m_standings.size();
    // Last step's nodes of the standings planned again go free unless they are taken again;
    // with nobody kept, that is all of last step's list, in its order.
    auto release = [&](size_t from, size_t to) {
        for (size_t k = from; k < to; ++k) {
            const engine::NodeIndex node = old[k];
            if (owner[node] == 0 && grid.Tag(node) != TAG_FREE) grid.SetTag(node, TAG_FREE);
            marked[node] = NodeMark::None;
        }
    };
    if (m_markedEnds.size() == count) {
        for (size_t i = 0; i < count; ++i)
            if (m_plans[i] == Plan::Replan) release(ShareStart(m_markedEnds, i), m_markedEnds[i]);
    } else {
        release(0, m_temporarilyOccupiedNodes.size());
    }
    // A kept share carries its tags already.
    for (size_t i = 0; i < count; ++i) {
        if (m_plans[i] != Plan::Replan) continue;
        const uint32_t tag = m_standings[i].player ? TAG_PLAYER : TAG_ENEMY;
        for (size_t k = ShareStart(m_plannedEnds, i); k < m_plannedEnds[i]; ++k) {
            const engine::NodeIndex node = planned[k];
            if (grid.Tag(node) != tag) grid.SetTag(node, tag);
            marked[node] = static_cast<NodeMark>(tag);
        }
    }
    m_temporarilyOccupiedNodes.swap(m_plannedNodes);
    m_markedEnds.swap(m_plannedEnds);
    m_plannedNodes.clear();
}

void PathfindingSystem::FixedUpdate() {
    ActiveDungeon* dungeon = RunLookup::Dungeon();
    Room* room = dungeon ? dungeon->GetActiveRoom() : nullptr;
    if (!room || dungeon->CurrentGameplayState() != GameplayState::ACTION) return;
    engine::NavigationGraph* graph = room->NavigationGraph();
    if (!graph || !graph->IsScanned()) {
        ClearOccupiedNodes();
        return;
    }
    engine::GridGraph& grid = graph->Graph();
    FindStandings(*room, grid);
    const bool untouched = m_taggedGraph.Get() == graph && grid.Writes() == m_writesAfterMarking;
    if (untouched && m_standings == m_markedStandings) return;

    const size_t nodes = static_cast<size_t>(grid.NodeCount());
    // Nobody else wrote the grid since the marks were made: which nodes may be taken is as it
    // was, so a standing that neither changed nor stands near one that did takes what it took.
    const bool keepUnchanged = untouched && m_markedTag.size() == nodes &&
                               m_standings.size() == m_markedStandings.size() &&
                               m_markedEnds.size() == m_standings.size();
    if (m_taggedGraph.Get() != graph || m_markedTag.size() != nodes) {
        ClearOccupiedNodes();
        m_taggedGraph = engine::Ref<engine::NavigationGraph>(graph);
        m_markedTag.assign(nodes, NodeMark::None);
        m_owner.assign(nodes, 0);
    }
    ChooseReplans(grid, keepUnchanged);
    ReleaseReplannedNodes(keepUnchanged);
    PlanOccupiedNodes(grid);
    Mark(grid);
    m_markedStandings.swap(m_standings);
    m_writesAfterMarking = grid.Writes();
}

void PathfindingSystem::FindStandings(Room& room, const engine::GridGraph& grid) {
    // The nearest node under the default constraint ignores tags, so it may be found before last
    // step's marks are cleared.
    m_standings.clear();
    for (const auto& entry : room.ActiveCharacters()) {
        auto* character = AsFinal<CharacterInstance>(entry.get());
        if (!character || character->IsDead()) continue;
        PhysicsBody* body = character->PhysicsBody();
        engine::Transform* tm = body ? body->Transform() : nullptr;
        if (!tm) continue;
        const engine::NodeIndex nearest = grid.NearestIndex(tm->position(), m_defaultGraphConstraint);
        if (nearest != engine::kNoNode) m_standings.push_back({nearest, character->IsPlayerCharacter()});
    }
}

void PathfindingSystem::ReleaseReplannedNodes(bool keepUnchanged) {
    // The standings planned again give up their nodes first; the others keep theirs.
    if (!keepUnchanged) {
        for (engine::NodeIndex node : m_temporarilyOccupiedNodes) m_owner[node] = 0;
        return;
    }
    for (size_t i = 0; i < m_standings.size(); ++i)
        if (m_plans[i] == Plan::Replan)
            for (uint32_t k = ShareStart(m_markedEnds, i); k < m_markedEnds[i]; ++k)
                m_owner[m_temporarilyOccupiedNodes[k]] = 0;
}

void PathfindingSystem::PlanOccupiedNodes(const engine::GridGraph& grid) {
    m_plannedNodes.clear();
    m_plannedEnds.resize(m_standings.size());
    uint32_t who = 0;
    // Every node here is on the grid: a standing's node is a nearest node, the rest its links.
    auto occupy = [&](engine::NodeIndex node) {
        // A node marked last step counts as cleared already; any other node keeps what it carries.
        if (m_owner[node] != 0 || (m_markedTag[node] == NodeMark::None && grid.Tag(node) != TAG_FREE)) return;
        m_owner[node] = who;
        m_plannedNodes.push_back(node);
    };
    const int width = grid.Width();
    for (size_t i = 0; i < m_standings.size(); ++i) {
        const Standing& s = m_standings[i];
        who = static_cast<uint32_t>(i + 1);
        if (m_plans[i] == Plan::Keep) {
            const auto kept = m_temporarilyOccupiedNodes.begin();
            m_plannedNodes.insert(m_plannedNodes.end(), kept + ShareStart(m_markedEnds, i), kept + m_markedEnds[i]);
        } else {
            occupy(s.node);
            // A monster takes its linked neighbours too, in direction order.
            if (!s.player)
                for (int d = 0; d < engine::GridGraph::kDirections; ++d)
                    if (((grid.Connections(s.node) >> d) & 1u) != 0)
                        occupy(s.node + engine::GridGraph::kDx[d] + engine::GridGraph::kDz[d] * width);
        }
        m_plannedEnds[i] = static_cast<uint32_t>(m_plannedNodes.size());
    }
}

void PathfindingSystem::OnDisable() { ClearOccupiedNodes(); }

} // namespace GameLogic
