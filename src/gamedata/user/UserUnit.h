#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "gamedata/AbstractUser.h"

namespace GameLogic {

// The units the player owns.
struct UserUnitDefs {
    // An unlocked active skill.
    struct ActiveSkill {
        int32_t SkillId = 0;
        int32_t Level = 0;
    };
    // An unlocked skill-tree node.
    struct SkillTree {
        int32_t SkillTreeId = 0;
        int32_t No = 0;
    };

    static constexpr int32_t LEVEL_MAX = 99;

    struct Data {
        static constexpr std::array<std::string_view, 1> KEY_FIELDS{"UnitId"};

        int32_t Id = 0;
        int32_t UnitId = 0;
        int32_t Level = 0;
        // The running total.
        double Exp = 0.0;
        // Skill points spent on the skill tree.
        int32_t UsingSkillPoint = 0;
        std::vector<ActiveSkill> ActiveSkills;
        std::vector<SkillTree> SkillTrees;

        int32_t GetPrimaryKey() const { return UnitId; }
        // Level within 1 .. LEVEL_MAX.
        int32_t GetLevel() const;
        // Stores the level within 1 .. LEVEL_MAX.
        void SetLevel(int32_t level);
        // The level's skill points (by the stored Level) less those spent, never below 0; 0
        // without a level row.
        int32_t GetRemainingSkillPoint() const;
        bool IsUnlocked(int32_t activeSkillId) const;
    };
};

BOOST_DESCRIBE_STRUCT(UserUnitDefs::ActiveSkill, (), (SkillId, Level))
BOOST_DESCRIBE_STRUCT(UserUnitDefs::SkillTree, (), (SkillTreeId, No))
BOOST_DESCRIBE_STRUCT(UserUnitDefs::Data, (), (Id, UnitId, Level, Exp, UsingSkillPoint, ActiveSkills, SkillTrees))

class UserUnit final : public UserUnitDefs, public AbstractUser<UserUnit, UserUnitDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserUnit";
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserUnit, GameLogic::UserUnitDefs::Data, int32_t);
