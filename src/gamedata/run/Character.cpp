/*
 * Passes level, experience and attack questions on to the prototype's stat provider. Without a
 * provider the setters do nothing and the getters answer zero, NONE or None.
 */
#include "gamedata/run/Character.h"

#include <algorithm>

#include "gamedata/stats/IParameter.h"

namespace GameLogic {

void Character::SetLevel(int32_t level) {
    if (!Parameter) return;
    level = std::max(level, 1);
    // The needed experience is set from the same clamped level, so the two always match after this
    // call.
    Parameter->SetLevel(level);
    Parameter->SetNeedExp(level);
}

int32_t Character::GetLevel() const { return Parameter ? Parameter->GetLevel() : 0; }

void Character::SetExp(double exp) {
    if (Parameter) Parameter->SetExp(exp);
}

double Character::GetExp() const { return Parameter ? Parameter->GetExp() : 0.0; }

double Character::GetNeedExp() const { return Parameter ? Parameter->GetNeedExp() : 0.0; }

double Character::GetExpNormalized() const {
    const double exp = GetExp();
    const double need = GetNeedExp();
    // The negated test also catches a NaN need, which would otherwise reach the division.
    if (!(need > 0.0)) {
        return exp > 0.0 ? 1.0 : 0.0;
    }
    // With 120 needed, 30 held gives 0.25 and 150 held is cut to 1.
    return std::clamp(exp / need, 0.0, 1.0);
}

GameLogic::ProjectileId Character::RangedProjectileId() const {
    return Parameter ? Parameter->GetRangedProjectileId() : GameLogic::ProjectileId::NONE;
}

AiBehaviourType Character::CoreAiBehaviour() const {
    if (!Parameter) return AiBehaviourType::None;
    return RangedProjectileId() != GameLogic::ProjectileId::NONE ? Parameter->GetRangeAiBehaviourType()
                                                                 : Parameter->GetMeleeAiBehaviourType();
}

} // namespace GameLogic
