#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "gamedata/master/dungeon/MonsterRow.h"

namespace GameLogic {

// The minions.
struct EnemyDefs {
    // The shared members come from MonsterRow; the description below gives the JSON order.
    struct Data : public MonsterRow {
        int32_t Id = 0;
        int32_t EnemyId = 0;

        int32_t GetPrimaryKey() const { return EnemyId; }
        // "Enemy/model_enemy_" + ResourceName.
        std::string GetResourcePath() const override;
    };
};

BOOST_DESCRIBE_STRUCT(EnemyDefs::Data, (),
                      (Id, EnemyId, Name, Description, Attribute, ResourceName, ProjectileId, WalkSpeed, AttackSpeed,
                       AttackRange))

class Enemy final : public EnemyDefs, public AbstractMaster<Enemy, EnemyDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "Enemy";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::Enemy, GameLogic::EnemyDefs::Data, int32_t);
