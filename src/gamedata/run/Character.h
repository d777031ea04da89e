#pragma once
#include <cstdint>
#include <memory>

#include "gamedata/master/skills/ProjectileId.h"
#include "gamedata/stats/AiBehaviourType.h"

namespace GameLogic {

class IParameter;

// The prototype of a kind of character in a run: its stat provider and the tuning values all
// its instances share. The run's character catalogue builds one per model.
class Character {
public:
    // Replaceable; none for a rare enemy's prototype, whose instances get their own providers.
    std::shared_ptr<IParameter> Parameter;
    float Radius = 0.0f;
    float RotationSpeed = 10.0f;
    // The fraction of an attack's duration at which it makes contact.
    float AttackContactTimeNormalized = 0.333f;

    // Levels below 1 become 1; sets the provider's level and then its needed experience.
    void SetLevel(int32_t level);
    int32_t GetLevel() const;
    void SetExp(double exp);
    double GetExp() const;
    double GetNeedExp() const;
    // Experience over needed experience, within 0 .. 1 (1 once nothing more is needed and some
    // experience is held).
    double GetExpNormalized() const;
    // The provider's projectile of ranged attacks; NONE for melee characters.
    GameLogic::ProjectileId RangedProjectileId() const;
    // The ranged behaviour for a character with a ranged projectile, else the melee one.
    AiBehaviourType CoreAiBehaviour() const;
};

} // namespace GameLogic
