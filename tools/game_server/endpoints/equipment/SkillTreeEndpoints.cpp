/*
 * Lets a unit spend skill points on tree nodes and on the levels of the skills they grant, and
 * take them all back. Costs and prerequisites come from the master data, while the unit's row
 * holds its open nodes (SkillTrees), its skills (ActiveSkills) and the running total spent
 * (UsingSkillPoint). The points left are not stored but worked out as the level's points less that
 * total, so whatever changes nodes or skill levels must keep the total in step. Unlocking and
 * levelling make their checks before they write to those three members, and a success ends in
 * Snapshot.
 */
#include "game_server/endpoints/equipment/SkillTreeEndpoints.h"

#include <algorithm>

#include "game_server/GameServer.h"
#include "game_server/accounts/AccountJson.h"

namespace game_server {

namespace {

using J = AccountJson;

// The parts of a master tree row that the handlers need: the price of opening the node, the skill
// it grants, and the numbers of the nodes that must be open before it.
struct Node {
    int64_t skillPoint = 0;
    int64_t skillId = 0;
    std::vector<int64_t> prerequisites;
};

// A node is identified by unit, tree and number together, so the same number may occur in several
// trees.
std::optional<Node> FindNode(const GameAccount& account, int64_t unitId, int64_t treeId, int64_t no) {
    for (const auto& v : J::MasterRows(account, "UnitSkillTrees")) {
        const auto* row = v.if_object();
        if (!row || J::IntOf(*row, "UnitId") != unitId || J::IntOf(*row, "SkillTreeId") != treeId ||
            J::IntOf(*row, "No") != no)
            continue;
        Node node{J::IntOf(*row, "SkillPoint"), J::IntOf(*row, "SkillId"), {}};
        // A 0 in one of these columns means no prerequisite there, so a row with 3, 0, 0, 0, 0
        // needs only node 3.
        for (const char* key :
             {"UnlockSkillNo1", "UnlockSkillNo2", "UnlockSkillNo3", "UnlockSkillNo4", "UnlockSkillNo5"})
            if (int64_t pre = J::IntOf(*row, key); pre != 0) node.prerequisites.push_back(pre);
        return node;
    }
    return std::nullopt;
}

// The skill points a unit's level gives.
int64_t LevelPoints(const GameAccount& account, int64_t unitId, int64_t level) {
    // The row's value is used as the whole allowance at that level, not as a gain to be summed
    // over lower levels. Without a matching row the allowance is 0.
    for (const auto& v : J::MasterRows(account, "UnitLevelStatuses"))
        if (const auto* row = v.if_object();
            row && J::IntOf(*row, "UnitId") == unitId && J::IntOf(*row, "Level") == level)
            return J::IntOf(*row, "SkillPoint");
    return 0;
}

// The points of raising a skill from `from` to `to` (each level's own cost).
std::optional<int64_t> LevelUpPoints(const GameAccount& account, int64_t skillId, int64_t from, int64_t to) {
    int64_t total = 0;
    // Starts above the present level, which is paid for already: going from 2 to 4 adds the costs
    // of levels 3 and 4.
    for (int64_t level = from + 1; level <= to; ++level) {
        bool found = false;
        for (const auto& v : J::MasterRows(account, "ActiveSkillLevelStatuses")) {
            const auto* row = v.if_object();
            if (!row || J::IntOf(*row, "ActiveSkillId") != skillId || J::IntOf(*row, "Level") != level) continue;
            total += J::IntOf(*row, "UseSkillPoint");
            found = true;
            break;
        }
        if (!found) return std::nullopt; // past the skill's last level
    }
    return total;
}

// Reads the unit's own list of opened nodes; a unit without such a list has none open.
bool IsOpen(const boost::json::object& unit, int64_t treeId, int64_t no) {
    const auto* trees = unit.if_contains("SkillTrees");
    if (!trees || !trees->is_array()) return false;
    return std::any_of(trees->as_array().begin(), trees->as_array().end(), [&](const boost::json::value& v) {
        const auto* t = v.if_object();
        return t && J::IntOf(*t, "SkillTreeId") == treeId && J::IntOf(*t, "No") == no;
    });
}

// Returns the member by reference for editing, and puts an empty array in place of a missing or
// non-array value.
boost::json::array& ArrayMember(boost::json::object& row, std::string_view key) {
    boost::json::value& v = row[key];
    if (!v.is_array()) v = boost::json::array{};
    return v.as_array();
}

// Copies the tables into the answer, so it must be called after the changes are made.
GameServer::Reply Snapshot(GameAccount& account) {
    boost::json::object user{{"Units", J::ListOf(account, "Units")}, {"Items", J::ListOf(account, "Items")}};
    return J::Ok(boost::json::object{{"User", std::move(user)}});
}

GameServer::Reply Refused(std::string message) {
    return J::Refused(SkillTreeEndpoints::REFUSED_CODE, std::move(message));
}

} // namespace

void SkillTreeEndpoints::Register(GameServer& server) {
    server.SetEndpoint("POST", "SkillTree/Unlock", [](const GameServer::Request& req, GameAccount& account) {
        auto unitId = J::IntField(req, "UnitId");
        auto treeId = J::IntField(req, "SkillTreeId");
        auto no = J::IntField(req, "No");
        if (!unitId || !treeId || !no) return Refused("UnitId, SkillTreeId and No must be integers");
        boost::json::object* unit = J::FindRow(J::ListOf(account, "Units"), "UnitId", *unitId);
        if (!unit) return Refused("no such unit");
        auto node = FindNode(account, *unitId, *treeId, *no);
        if (!node) return Refused("no such skill-tree node");
        // Without this check a repeated request would charge for the node again and list it twice.
        if (IsOpen(*unit, *treeId, *no)) return Refused("the node is open already");
        // Prerequisites are looked up in the same tree as the node, and all of them must be open.
        for (int64_t pre : node->prerequisites)
            if (!IsOpen(*unit, *treeId, pre)) return Refused("a prerequisite node is not open");
        const int64_t spent = J::IntOf(*unit, "UsingSkillPoint");
        // Spending the last points is allowed: with 10 points at this level and 7 spent, a node
        // costing 3 opens and one costing 4 is refused.
        if (LevelPoints(account, *unitId, J::IntOf(*unit, "Level")) - spent < node->skillPoint)
            return Refused("not enough skill points");
        (*unit)["UsingSkillPoint"] = spent + node->skillPoint;
        ArrayMember(*unit, "SkillTrees").push_back(boost::json::object{{"SkillTreeId", *treeId}, {"No", *no}});
        auto& skills = ArrayMember(*unit, "ActiveSkills");
        // A skill the unit already holds, perhaps through another node, keeps its level instead of
        // gaining a second row at level 1.
        if (!J::FindRow(skills, "SkillId", node->skillId))
            skills.push_back(boost::json::object{{"SkillId", node->skillId}, {"Level", 1}});
        return Snapshot(account);
    });

    server.SetEndpoint("POST", "SkillTree/LevelUp", [](const GameServer::Request& req, GameAccount& account) {
        auto unitId = J::IntField(req, "UnitId");
        auto treeId = J::IntField(req, "SkillTreeId");
        auto no = J::IntField(req, "No");
        auto add = J::IntField(req, "AddLevel");
        // The upper bound on AddLevel also limits the work in LevelUpPoints, which scans the level
        // table once for each level added.
        if (!unitId || !treeId || !no || !add || *add <= 0 || *add > 1000)
            return Refused("UnitId, SkillTreeId, No and a positive AddLevel are needed");
        boost::json::object* unit = J::FindRow(J::ListOf(account, "Units"), "UnitId", *unitId);
        if (!unit) return Refused("no such unit");
        auto node = FindNode(account, *unitId, *treeId, *no);
        if (!node || !IsOpen(*unit, *treeId, *no)) return Refused("the node is not open");
        boost::json::object* skill = J::FindRow(ArrayMember(*unit, "ActiveSkills"), "SkillId", node->skillId);
        if (!skill) return Refused("the node's skill is not held");
        const int64_t level = J::IntOf(*skill, "Level");
        // The whole raise is priced before anything is written, so it happens in full or not at
        // all: if one level on the way has no row, none is granted.
        auto cost = LevelUpPoints(account, node->skillId, level, level + *add);
        if (!cost) return Refused("past the skill's last level");
        const int64_t spent = J::IntOf(*unit, "UsingSkillPoint");
        if (LevelPoints(account, *unitId, J::IntOf(*unit, "Level")) - spent < *cost)
            return Refused("not enough skill points");
        (*unit)["UsingSkillPoint"] = spent + *cost;
        (*skill)["Level"] = level + *add;
        return Snapshot(account);
    });

    server.SetEndpoint("POST", "SkillTree/ResetAll", [](const GameServer::Request& req, GameAccount& account) {
        auto unitId = J::IntField(req, "UnitId");
        if (!unitId) return Refused("UnitId must be an integer");
        boost::json::object* unit = J::FindRow(J::ListOf(account, "Units"), "UnitId", *unitId);
        if (!unit) return Refused("no such unit");
        // The surviving rows are gathered aside and moved in after the loop, because the loop is
        // still reading the unit's present node list.
        boost::json::array keptTrees, keptSkills;
        for (const auto& v : ArrayMember(*unit, "SkillTrees")) {
            const auto* t = v.if_object();
            if (!t) continue;
            auto node = FindNode(account, *unitId, J::IntOf(*t, "SkillTreeId"), J::IntOf(*t, "No"));
            // A node that costs points, or that the master data does not list, is closed.
            if (!node || node->skillPoint != 0) continue;
            keptTrees.push_back(*t);
            // Skills are rebuilt from the kept nodes, not copied, so a free node's skill raised to
            // level 4 returns to level 1. Its points come back when the total is set to 0 below.
            // The lookup keeps two free nodes with the same skill from listing it twice.
            if (!J::FindRow(keptSkills, "SkillId", node->skillId))
                keptSkills.push_back(boost::json::object{{"SkillId", node->skillId}, {"Level", 1}});
        }
        (*unit)["SkillTrees"] = std::move(keptTrees);
        (*unit)["ActiveSkills"] = std::move(keptSkills);
        (*unit)["UsingSkillPoint"] = 0;
        return Snapshot(account);
    });
}

} // namespace game_server
