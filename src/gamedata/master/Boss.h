#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "gamedata/AttributeType.h"
#include "gamedata/master/ICharacter.h"
#include "gamedata/master/ProjectileId.h"

namespace GameLogic {

// The bosses.
struct BossDefs {
    struct Data : public ICharacter {
        int32_t Id = 0;
        int32_t BossId = 0;
        std::string Name;
        std::string Description;
        AttributeType Attribute{};
        // The boss's passive effects; 0 or an id without an effect row means none.
        int32_t EffectId1 = 0;
        int32_t EffectId2 = 0;
        std::string ResourceName;
        // Fired when it attacks from range; NONE for melee.
        GameLogic::ProjectileId ProjectileId{};
        // The three in thousandths; read the Real values.
        float WalkSpeed = 0.0f;
        float AttackSpeed = 0.0f;
        float AttackRange = 0.0f;

        // Not persisted.
        float RealWalkSpeed = 0.0f;
        float RealAttackSpeed = 0.0f;
        float RealAttackRange = 0.0f;

        int32_t GetPrimaryKey() const { return BossId; }
        void OnAfterDeserialize();
        // "Boss/model_boss_" + ResourceName.
        std::string GetResourcePath() const override;
    };
};

BOOST_DESCRIBE_STRUCT(BossDefs::Data, (), (Id, BossId, Name, Description, Attribute, EffectId1, EffectId2, ResourceName, ProjectileId, WalkSpeed, AttackSpeed, AttackRange))

class Boss final : public BossDefs, public AbstractMaster<Boss, BossDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "Boss";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::Boss, GameLogic::BossDefs::Data, int32_t);
