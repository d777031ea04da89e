#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "gamedata/master/dungeon/MonsterRow.h"

namespace GameLogic {

// The bosses.
struct BossDefs {
    // The shared members come from MonsterRow; the description below gives the JSON order.
    struct Data : public MonsterRow {
        int32_t Id = 0;
        int32_t BossId = 0;
        // The boss's passive effects; 0 or an id without an effect row means none.
        int32_t EffectId1 = 0;
        int32_t EffectId2 = 0;

        int32_t GetPrimaryKey() const { return BossId; }
        // "Boss/model_boss_" + ResourceName.
        std::string GetResourcePath() const override;
    };
};

BOOST_DESCRIBE_STRUCT(BossDefs::Data, (),
                      (Id, BossId, Name, Description, Attribute, EffectId1, EffectId2, ResourceName, ProjectileId,
                       WalkSpeed, AttackSpeed, AttackRange))

class Boss final : public BossDefs, public AbstractMaster<Boss, BossDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "Boss";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::Boss, GameLogic::BossDefs::Data, int32_t);
