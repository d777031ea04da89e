#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// The skill tree nodes of each unit; the key is (UnitId, SkillTreeId, No).
struct UnitSkillTreeDefs {
    struct Data {
        int32_t UnitId = 0;
        int32_t SkillTreeId = 0;
        // The node's position; a unit's nodes by ascending No are its skill slots.
        int32_t No = 0;
        // Skill points needed to unlock the node.
        int32_t SkillPoint = 0;
        int32_t Kind = 0;
        // The node's active skill (an ActiveSkillId).
        int32_t SkillId = 0;
        int32_t UnlockSkillNo1 = 0;
        int32_t UnlockSkillNo2 = 0;
        int32_t UnlockSkillNo3 = 0;
        int32_t UnlockSkillNo4 = 0;
        int32_t UnlockSkillNo5 = 0;

        std::tuple<int32_t, int32_t, int32_t> GetPrimaryKey() const { return {UnitId, SkillTreeId, No}; }
    };
};

BOOST_DESCRIBE_STRUCT(UnitSkillTreeDefs::Data, (),
                      (UnitId, SkillTreeId, No, SkillPoint, Kind, SkillId, UnlockSkillNo1, UnlockSkillNo2,
                       UnlockSkillNo3, UnlockSkillNo4, UnlockSkillNo5))

class UnitSkillTree final
    : public UnitSkillTreeDefs,
      public AbstractMaster<UnitSkillTree, UnitSkillTreeDefs::Data, std::tuple<int32_t, int32_t, int32_t>> {
public:
    static constexpr std::string_view CLASS_NAME = "UnitSkillTree";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::UnitSkillTree, GameLogic::UnitSkillTreeDefs::Data,
                             std::tuple<int32_t, int32_t, int32_t>);
