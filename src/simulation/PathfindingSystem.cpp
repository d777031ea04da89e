#include "simulation/PathfindingSystem.h"

#include <array>

#include "engine/Transform.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/NavigationGraph.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/CharacterInstance.h"
#include "simulation/FinalCast.h"
#include "simulation/PhysicsBody.h"
#include "simulation/Room.h"
#include "simulation/RunLookup.h"

namespace GameLogic {
namespace {
constexpr size_t OCCUPIED_NODES_CAPACITY = 64;
} // namespace

PathfindingSystem::PathfindingSystem() {
    m_temporarilyOccupiedNodes.reserve(OCCUPIED_NODES_CAPACITY);
    m_plannedNodes.reserve(OCCUPIED_NODES_CAPACITY);
    m_tempNodeConnections.resize(engine::GridGraph::kDirections);
}

void PathfindingSystem::ClearOccupiedNodes() {
    if (engine::NavigationGraph* graph = m_taggedGraph.Get()) {
        engine::GridGraph& grid = graph->Graph();
        for (engine::NodeIndex node : m_temporarilyOccupiedNodes)
            if (grid.IsValid(node)) grid.SetTag(node, TAG_FREE);
    }
    m_temporarilyOccupiedNodes.clear();
    m_markedTag.clear();
    m_taggedGraph.Reset();
}

void PathfindingSystem::Mark(engine::GridGraph& grid) {
    // Through local pointers, as in the planning: each byte store would reload the vectors.
    NodeMark* const planned = m_plannedTag.data();
    NodeMark* const marked = m_markedTag.data();
    for (engine::NodeIndex node : m_temporarilyOccupiedNodes) {
        if (planned[node] == NodeMark::None && grid.Tag(node) != TAG_FREE) grid.SetTag(node, TAG_FREE);
        marked[node] = NodeMark::None;
    }
    for (engine::NodeIndex node : m_plannedNodes) {
        const NodeMark mark = planned[node];
        if (grid.Tag(node) != static_cast<uint32_t>(mark)) grid.SetTag(node, static_cast<uint32_t>(mark));
        marked[node] = mark;
        planned[node] = NodeMark::None;
    }
    m_temporarilyOccupiedNodes.swap(m_plannedNodes);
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
    // The nearest node under the default constraint ignores tags, so it may be found before last
    // step's marks are cleared.
    m_standings.clear();
    for (const auto& entry : room->ActiveCharacters()) {
        auto* character = AsFinal<CharacterInstance>(entry.get());
        if (!character || character->IsDead()) continue;
        PhysicsBody* body = character->PhysicsBody();
        engine::Transform* tm = body ? body->Transform() : nullptr;
        if (!tm) continue;
        const engine::NodeIndex nearest = grid.NearestIndex(tm->position(), m_defaultGraphConstraint);
        if (nearest != engine::kNoNode) m_standings.push_back({nearest, character->IsPlayerCharacter()});
    }
    if (m_taggedGraph.Get() == graph && grid.Writes() == m_writesAfterMarking && m_standings == m_markedStandings)
        return;

    const size_t nodes = static_cast<size_t>(grid.NodeCount());
    if (m_taggedGraph.Get() != graph || m_markedTag.size() != nodes) {
        ClearOccupiedNodes();
        m_taggedGraph = engine::Ref<engine::NavigationGraph>(graph);
        m_markedTag.assign(nodes, NodeMark::None);
    }
    m_plannedTag.resize(nodes, NodeMark::None);
    // Plans the mark of a node for this step; Mark then writes only the tags that change. Through
    // local pointers: a byte store may alias anything, so the vectors would be read anew after each.
    NodeMark* const planned = m_plannedTag.data();
    const NodeMark* const marked = m_markedTag.data();
    // Room for every node the standings may plan, so that planning one stores without a test.
    const size_t most = m_standings.size() * (1 + engine::GridGraph::kDirections);
    if (m_plannedNodes.size() < most) m_plannedNodes.resize(most);
    engine::NodeIndex* const list = m_plannedNodes.data();
    size_t count = 0;
    // Every node here is on the grid: a standing's node is a nearest node, the rest its links.
    // Without a branch: whether a node is taken already follows where the others stand, and a
    // guess would fail at every fifth node or so.
    auto occupy = [&](engine::NodeIndex node, uint32_t tag) __attribute__((always_inline)) {
        // A node marked last step counts as cleared already; any other node keeps what it carries.
        const bool take = (planned[node] == NodeMark::None) &
                          ((marked[node] != NodeMark::None) | (grid.Tag(node) == TAG_FREE));
        // A node taken was unplanned (0): its mark is or-ed in under a mask, so that no branch
        // decides the store.
        const auto mask = static_cast<uint8_t>(-static_cast<int>(take));
        planned[node] = static_cast<NodeMark>(static_cast<uint8_t>(planned[node]) | (static_cast<uint8_t>(tag) & mask));
        list[count] = node;
        count += take ? 1 : 0;
    };
    // A monster's eight neighbours in direction order, each without a loop branch; a direction
    // without a link stands for the node itself, which its own planning just settled, so that
    // planning it again changes nothing.
    const int width = grid.Width();
    std::array<engine::NodeIndex, engine::GridGraph::kDirections> steps{};
    for (int d = 0; d < engine::GridGraph::kDirections; ++d)
        steps[d] = engine::GridGraph::kDx[d] + engine::GridGraph::kDz[d] * width;
    engine::NodeIndex* const neighbours = m_tempNodeConnections.data();
    for (const Standing& s : m_standings) {
        if (s.player) {
            occupy(s.node, TAG_PLAYER);
        } else {
            occupy(s.node, TAG_ENEMY);
            const unsigned links = grid.Connections(s.node);
#pragma GCC unroll 8
            for (int d = 0; d < engine::GridGraph::kDirections; ++d)
                neighbours[d] = ((links >> d) & 1u) != 0 ? s.node + steps[d] : s.node;
#pragma GCC unroll 8
            for (int d = 0; d < engine::GridGraph::kDirections; ++d) occupy(neighbours[d], TAG_ENEMY);
        }
    }
    m_plannedNodes.resize(count);
    Mark(grid);
    m_markedStandings.swap(m_standings);
    m_writesAfterMarking = grid.Writes();
}

void PathfindingSystem::OnDisable() { ClearOccupiedNodes(); }

} // namespace GameLogic
