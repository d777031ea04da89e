#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// The enchant skills.
struct EnchantSkillDefs {
    struct Data {
        int32_t Id = 0;
        int32_t EnchantSkillId = 0;
        std::string Name;
        // A format text whose placeholders take the rates of the group's effects.
        std::string Description;
        int32_t EffectGroupId = 0;
        // Exclusive bound of the random reduction of the rates when enchanted; 0 fixes them.
        int32_t EffectRateRandRange = 0;

        int32_t GetPrimaryKey() const { return EnchantSkillId; }
    };
};

BOOST_DESCRIBE_STRUCT(EnchantSkillDefs::Data, (),
                      (Id, EnchantSkillId, Name, Description, EffectGroupId, EffectRateRandRange))

class EnchantSkill final : public EnchantSkillDefs,
                           public AbstractMaster<EnchantSkill, EnchantSkillDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "EnchantSkill";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::EnchantSkill, GameLogic::EnchantSkillDefs::Data, int32_t);
