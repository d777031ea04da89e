#pragma once
#include <cstdint>

namespace game_server {

class GameServer;

// The skill-tree endpoints. "SkillTree/Unlock" opens a node of the unit's tree when its
// prerequisite nodes are open and the unit has the node's skill points left (its level's points
// less those spent), spends them and grants the node's skill at level 1; "SkillTree/LevelUp"
// raises an open node's skill, spending each level's points; "SkillTree/ResetAll" gives every
// spent point back and keeps only the nodes that cost nothing. Each answers with the user
// snapshot's units and items.
class SkillTreeEndpoints {
public:
    // The answer to a request that does not fit the account or the master data.
    static constexpr int32_t REFUSED_CODE = 106002;

    static void Register(GameServer& server);
};

} // namespace game_server
