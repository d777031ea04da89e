#pragma once
#include <string>
#include <string_view>

#include "gamedata/AttributeType.h"
#include "gamedata/master/units/ICharacter.h"
#include "gamedata/master/skills/ProjectileId.h"

namespace GameLogic {

// The members that the enemy, rare-enemy and boss rows share. Each row names them in its own
// member description, so each keeps its own JSON member order.
struct MonsterRow : public ICharacter {
    std::string Name;
    std::string Description;
    AttributeType Attribute{};
    // Model resource name.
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

    void OnAfterDeserialize();

protected:
    // "{folder}/model_{kind}_{ResourceName}".
    std::string ModelPath(std::string_view folder, std::string_view kind) const;
};

} // namespace GameLogic
