#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/pathfinding/GridTypes.h"
#include "gameplay/systems/IPathfindingSystem.h"

namespace engine {
class GridGraph;
class NavigationGraph;
} // namespace engine

namespace GameLogic {

class Room;

// Marks, each physics step of ACTION, the grid nodes under the room's living characters so that
// monsters route around each other: a player character's node gets TAG_PLAYER, a monster's
// node and its neighbours TAG_ENEMY. The marks of the previous step are cleared first; a node
// keeps the first mark it gets in a step, and nodes tagged by the level data are never touched.
class PathfindingSystem final : public engine::Component, public IPathfindingSystem {
public:
    PathfindingSystem();

    // The nodes marked in the last step.
    const std::vector<engine::NodeIndex>& TemporarilyOccupiedNodes() const { return m_temporarilyOccupiedNodes; }

protected:
    void FixedUpdate() override;
    void OnDisable() override;

private:
    // A living character's nearest node, in room list order.
    struct Standing {
        engine::NodeIndex node = engine::kNoNode;
        bool player = false;
        bool operator==(const Standing&) const = default;
    };

    void ClearOccupiedNodes();
    // Which standings plan their nodes afresh (Replan) and which keep last step's share of the
    // list, when only the listed standings changed and nothing else wrote the grid.
    void ChooseReplans(const engine::GridGraph& grid, bool keepUnchanged);
    // FixedUpdate's phases: the living characters' nearest nodes; the nodes of the standings
    // planned again given up; each replanned standing's nodes taken (a monster's node and its
    // linked neighbours, the hero's node alone), the kept ones' copied.
    void FindStandings(Room& room, const engine::GridGraph& grid);
    void ReleaseReplannedNodes(bool keepUnchanged);
    void PlanOccupiedNodes(const engine::GridGraph& grid);
    // Writes the planned marks of the replanned standings, and clears their last step's marks
    // that were not planned again.
    void Mark(engine::GridGraph& grid);

    std::vector<engine::NodeIndex> m_temporarilyOccupiedNodes;
    // Per node of the tagged graph: the tag it got from the last marks (0: none). Clearing and
    // marking again would write most nodes twice to the same end; planning first leaves the
    // unchanged ones alone. A byte, but not of a character type, whose stores may alias anything
    // and would make the loops over them read every list's place anew.
    enum class NodeMark : uint8_t { None = 0 };
    std::vector<NodeMark> m_markedTag;
    // Per node: 1 + the index of the standing whose mark it carries in the list (0: none). A node
    // goes to the first standing that reaches it, so a standing far from every one that changed
    // keeps the very nodes it had, and only the others need planning again.
    std::vector<uint32_t> m_owner;
    std::vector<engine::NodeIndex> m_plannedNodes;
    // Per standing, where its share of the list ends: for the marks made and for the ones planned.
    std::vector<uint32_t> m_markedEnds, m_plannedEnds;
    enum class Plan : uint8_t { Keep, Replan };
    std::vector<Plan> m_plans;
    static constexpr engine::NearestNodeConstraint m_defaultGraphConstraint = engine::NearestNodeConstraint::Default();
    // The graph the marks were made on: a new room's graph never gets the old one's clean-up.
    engine::Ref<engine::NavigationGraph> m_taggedGraph;
    // Who stood where when the marks were made, and the grid's write count right after: when
    // both match this step, clearing and marking again would give the very same tags.
    std::vector<Standing> m_markedStandings, m_standings;
    uint64_t m_writesAfterMarking = 0;
};

} // namespace GameLogic
