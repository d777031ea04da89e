/*
 * Declares the enemy row and its master table, keyed by EnemyId. A row holds the raw values read
 * from data next to derived Real values, and OnAfterDeserialize marks the point after loading
 * where derived values belong.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "gamedata/AttributeType.h"
#include "gamedata/master/ICharacter.h"
#include "gamedata/master/ProjectileId.h"

namespace GameLogic {

// The minions.
struct EnemyDefs {
    struct Data : public ICharacter {
        int32_t Id = 0;
        int32_t EnemyId = 0;
        std::string Name;
        std::string Description;
        AttributeType Attribute{};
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

        // The key is EnemyId; Id is a separate column and does not find a row.
        int32_t GetPrimaryKey() const { return EnemyId; }
        void OnAfterDeserialize();
        // "Enemy/model_enemy_" + ResourceName.
        std::string GetResourcePath() const override;
    };
};

// Lists the persisted members only. A new data column must be added here as well as to the struct,
// while the Real values stay out.
BOOST_DESCRIBE_STRUCT(EnemyDefs::Data, (), (Id, EnemyId, Name, Description, Attribute, ResourceName, ProjectileId, WalkSpeed, AttackSpeed, AttackRange))

class Enemy final : public EnemyDefs, public AbstractMaster<Enemy, EnemyDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "Enemy";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::Enemy, GameLogic::EnemyDefs::Data, int32_t);
