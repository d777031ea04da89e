#include "simulation/PathfindingSystem.h"

#include <typeinfo>

#include "engine/Transform.h"
#include "engine/pathfinding/NavigationGraph.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/CharacterInstance.h"
#include "simulation/PhysicsBody.h"
#include "simulation/Room.h"
#include "simulation/RunLookup.h"

namespace GameLogic {
namespace {
constexpr size_t OCCUPIED_NODES_CAPACITY = 64;
constexpr size_t NODE_CONNECTIONS_CAPACITY = 8;
} // namespace

PathfindingSystem::PathfindingSystem() {
    m_temporarilyOccupiedNodes.reserve(OCCUPIED_NODES_CAPACITY);
    m_tempNodeConnections.reserve(NODE_CONNECTIONS_CAPACITY);
}

void PathfindingSystem::ClearOccupiedNodes() {
    if (engine::NavigationGraph* graph = m_taggedGraph.Get()) {
        engine::GridGraph& grid = graph->Graph();
        for (engine::NodeIndex node : m_temporarilyOccupiedNodes)
            if (grid.IsValid(node)) grid.SetTag(node, TAG_FREE);
    }
    m_temporarilyOccupiedNodes.clear();
    m_taggedGraph.Reset();
}

void PathfindingSystem::Occupy(engine::GridGraph& grid, engine::NodeIndex node, uint32_t tag) {
    // Nodes in the list carry a tag other than TAG_FREE until the next step clears them, so a free
    // node is never in the list: the tag test is the membership test.
    if (!grid.IsValid(node) || grid.Tag(node) != TAG_FREE) return;
    grid.SetTag(node, tag);
    m_temporarilyOccupiedNodes.push_back(node);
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
        // The class is final: comparing the type is the whole cast, and cheaper than asking for one.
        if (!entry || typeid(*entry) != typeid(CharacterInstance)) continue;
        auto* character = static_cast<CharacterInstance*>(entry.get());
        if (character->IsDead()) continue;
        PhysicsBody* body = character->PhysicsBody();
        engine::Transform* tm = body ? body->Transform() : nullptr;
        if (!tm) continue;
        const engine::NearestNode nearest = grid.GetNearest(tm->position(), m_defaultGraphConstraint);
        if (nearest) m_standings.push_back({nearest.node, character->IsPlayerCharacter()});
    }
    if (m_taggedGraph.Get() == graph && grid.Writes() == m_writesAfterMarking && m_standings == m_markedStandings)
        return;

    ClearOccupiedNodes();
    m_taggedGraph = engine::Ref<engine::NavigationGraph>(graph);
    for (const Standing& s : m_standings) {
        if (s.player) {
            Occupy(grid, s.node, TAG_PLAYER);
        } else {
            Occupy(grid, s.node, TAG_ENEMY);
            grid.GetNeighbours(s.node, m_tempNodeConnections);
            for (engine::NodeIndex neighbour : m_tempNodeConnections) Occupy(grid, neighbour, TAG_ENEMY);
        }
    }
    m_markedStandings.swap(m_standings);
    m_writesAfterMarking = grid.Writes();
}

void PathfindingSystem::OnDisable() { ClearOccupiedNodes(); }

} // namespace GameLogic
