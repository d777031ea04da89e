#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "gamedata/master/dungeon/MonsterRow.h"

namespace GameLogic {

// The rare enemies.
struct RareEnemyDefs {
    // The shared members come from MonsterRow; the description below gives the JSON order.
    struct Data : public MonsterRow {
        int32_t Id = 0;
        int32_t RareEnemyId = 0;

        int32_t GetPrimaryKey() const { return RareEnemyId; }
        // "Enemy/model_enemy_" + ResourceName.
        std::string GetResourcePath() const override;
    };
};

BOOST_DESCRIBE_STRUCT(RareEnemyDefs::Data, (),
                      (Id, RareEnemyId, Name, Description, Attribute, ResourceName, ProjectileId, WalkSpeed,
                       AttackSpeed, AttackRange))

class RareEnemy final : public RareEnemyDefs, public AbstractMaster<RareEnemy, RareEnemyDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "RareEnemy";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::RareEnemy, GameLogic::RareEnemyDefs::Data, int32_t);
