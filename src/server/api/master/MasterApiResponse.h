#pragma once
#include <array>
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "server/api/reply/Response.h"

namespace boost::json {
class value;
}

namespace GameLogic {
class IMasterTable;
}

namespace Api {

// The reply of "Masterdata": under "Data" one row list per master table, by table name. Rows
// stay as parsed until a table merges them (each table reads its own row class).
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

    // The parsed reply document ("Data" is read from it); set by the parser.
    std::shared_ptr<const boost::json::value> Document;
    // Table name to its row list (a JSON array inside Document), filled by Import.
    std::unordered_map<std::string, const boost::json::value*> List;

    // Fills List with every table of TABLE_NAMES whose row list "Data" carries.
    void Import() override;

    // Merges the reply's rows into the table and rewrites its cache file; a table the reply
    // lacks is logged and left as it was. True (and the name kept in Applied) when the table
    // was updated.
    bool Apply(GameLogic::IMasterTable& table);
    // The merge of Apply without the cache file: false when the reply lacks the table (logged)
    // or its rows are not a list.
    bool Merge(GameLogic::IMasterTable& table) const;
    std::unordered_set<std::string> Applied;

    BOOST_DESCRIBE_CLASS(MasterApiResponse, (Api::Response), (), (), ())
};

} // namespace Api
