#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// The stat-scaling rows of the dungeons.
struct DungeonStatusDefs {
    struct Data {
        int32_t Id = 0;
        int32_t StatusId = 0;
        // Base hit points of a normal (and rare) enemy, a boss and an elite boss.
        double PhysicalHpEnemy = 0.0;
        double PhysicalHpBoss = 0.0;
        double PhysicalHpEliteBoss = 0.0;
        double PhysicalAttackEnemy = 0.0;
        double PhysicalAttackBoss = 0.0;
        double PhysicalAttackEliteBoss = 0.0;
        // Growth of hit points and attack per floor, in ten-thousandths.
        double PhysicalCoefficient = 0.0;
        double DropCoinEnemy = 0.0;
        double DropCoinBoss = 0.0;
        double DropCoinEliteBoss = 0.0;
        double DropExpEnemy = 0.0;
        double DropExpBoss = 0.0;
        double DropExpEliteBoss = 0.0;
        // Growth of coin and experience per floor, in ten-thousandths.
        double DropCoefficient = 0.0;

        // Not persisted.
        double RealPhysicalCoefficient = 0.0;
        double RealDropCoefficient = 0.0;

        int32_t GetPrimaryKey() const { return StatusId; }
        void OnAfterDeserialize();
    };
};

BOOST_DESCRIBE_STRUCT(DungeonStatusDefs::Data, (),
                      (Id, StatusId, PhysicalHpEnemy, PhysicalHpBoss, PhysicalHpEliteBoss, PhysicalAttackEnemy,
                       PhysicalAttackBoss, PhysicalAttackEliteBoss, PhysicalCoefficient, DropCoinEnemy, DropCoinBoss,
                       DropCoinEliteBoss, DropExpEnemy, DropExpBoss, DropExpEliteBoss, DropCoefficient))

class DungeonStatus final : public DungeonStatusDefs,
                            public AbstractMaster<DungeonStatus, DungeonStatusDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "DungeonStatus";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::DungeonStatus, GameLogic::DungeonStatusDefs::Data, int32_t);
