#pragma once
#include <array>
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "server/api/reply/Response.h"

namespace GameLogic {
class IMasterTable;
class IMasterRowBatch;
} // namespace GameLogic

namespace Api {

// The reply of "Masterdata": under "Data" one row list per master table, by table name. The
// parser reads each list straight into its table's row records, which wait here until the
// table merges them.
class MasterApiResponse final : public Response {
public:
    // The tables a reply may carry, in the order Import reads them.
    static constexpr std::array<std::string_view, 39> TABLE_NAMES = {"ActiveSkills",
                                                                     "ActiveSkillLevelStatuses",
                                                                     "Armors",
                                                                     "Bosses",
                                                                     "BossGroups",
                                                                     "DropEquipmentGroups",
                                                                     "Dungeons",
                                                                     "DungeonDropRarities",
                                                                     "DungeonDropRarityGroups",
                                                                     "DungeonHierarchies",
                                                                     "DungeonStatuses",
                                                                     "Effects",
                                                                     "EffectGroups",
                                                                     "EnchantSkills",
                                                                     "EnchantSkillGroups",
                                                                     "Enemies",
                                                                     "EnemyGroups",
                                                                     "EquipmentEnchantSkills",
                                                                     "EquipmentReinforcementConstants",
                                                                     "GachaTickets",
                                                                     "GameStrings",
                                                                     "Items",
                                                                     "LimitSettings",
                                                                     "MissionSpecialUnlockItems",
                                                                     "RareEnemies",
                                                                     "RareEnemyGroups",
                                                                     "Skits",
                                                                     "SkitConditions",
                                                                     "TwitterAccounts",
                                                                     "Units",
                                                                     "UnitEquipmentGroups",
                                                                     "UnitInitialMysets",
                                                                     "UnitLevelStatuses",
                                                                     "UnitSkillTrees",
                                                                     "Voices",
                                                                     "VoiceActors",
                                                                     "VoiceActorGroups",
                                                                     "VoiceConditions",
                                                                     "Weapons"};

    MasterApiResponse();
    ~MasterApiResponse() override;

    // Table name to the rows of every table of TABLE_NAMES whose row list "Data" carries, filled
    // by the parser.
    std::unordered_map<std::string, std::shared_ptr<GameLogic::IMasterRowBatch>> List;

    // Nothing: the parser has read the rows, and the tables merge them when they are applied.
    void Import() override {}

    // Merges the reply's rows into the table and rewrites its cache file; a table the reply
    // lacks is logged and left as it was. True (and the name kept in Applied) when the table
    // was updated.
    bool Apply(GameLogic::IMasterTable& table);
    // The merge of Apply without the cache file: false when the reply lacks the table (its rows
    // are absent or not a list) or they were merged already (logged). A reply's rows merge once.
    bool Merge(GameLogic::IMasterTable& table);
    std::unordered_set<std::string> Applied;

    BOOST_DESCRIBE_CLASS(MasterApiResponse, (Api::Response), (), (), ())
};

} // namespace Api
