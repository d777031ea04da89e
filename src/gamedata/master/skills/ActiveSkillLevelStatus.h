#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// The level rows of the active skills; the key is (ActiveSkillId, Level).
struct ActiveSkillLevelStatusDefs {
    struct Data {
        int32_t Id = 0;
        int32_t ActiveSkillId = 0;
        int32_t Level = 0;
        // Skill points needed to raise the skill to the next level.
        int32_t UseSkillPoint = 0;
        int32_t EffectGroupId = 0;
        // Ten-thousandths; read RealDamageRate.
        double DamageRate = 0.0;
        int32_t Value1 = 0;
        int32_t Value2 = 0;
        int32_t Value3 = 0;

        // Not persisted.
        double RealDamageRate = 0.0;

        std::pair<int32_t, int32_t> GetPrimaryKey() const { return {ActiveSkillId, Level}; }
        void OnAfterDeserialize();
    };
};

BOOST_DESCRIBE_STRUCT(ActiveSkillLevelStatusDefs::Data, (),
                      (Id, ActiveSkillId, Level, UseSkillPoint, EffectGroupId, DamageRate, Value1, Value2, Value3))

class ActiveSkillLevelStatus final
    : public ActiveSkillLevelStatusDefs,
      public AbstractMaster<ActiveSkillLevelStatus, ActiveSkillLevelStatusDefs::Data, std::pair<int32_t, int32_t>> {
public:
    static constexpr std::string_view CLASS_NAME = "ActiveSkillLevelStatus";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::ActiveSkillLevelStatus, GameLogic::ActiveSkillLevelStatusDefs::Data,
                             std::pair<int32_t, int32_t>);
