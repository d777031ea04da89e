#pragma once
#include "gamedata/effect/IEffectCondition.h"
#include "gamedata/user/equipment/UserWeapon.h"

namespace GameLogic {

// The base of the two weapon conditions: the holder's equipped weapon row, or none.
class EffectConditionWeapon : public IEffectCondition {
public:
    // A non-owning pointer: the caller keeps the row alive while it searches, and points the
    // condition at another (or none) afterwards.
    void SetWeaponData(const UserWeaponDefs::Data* weapon) { m_userWeaponData = weapon; }

protected:
    const UserWeaponDefs::Data* m_userWeaponData = nullptr;
};

} // namespace GameLogic
