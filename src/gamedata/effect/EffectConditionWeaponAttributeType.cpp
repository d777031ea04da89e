/*
 * Compares the element of the equipped weapon with the condition value as integers; without a
 * weapon no value matches.
 */
#include "gamedata/effect/EffectConditionWeaponAttributeType.h"

#include "gamedata/attribute/IAttribute.h"

namespace GameLogic {

bool EffectConditionWeaponAttributeType::IsMatch(int32_t conditionValue) const {
    return m_userWeaponData &&
           conditionValue == static_cast<int32_t>(m_userWeaponData->GetAttribute()->GetAttributeType());
}

} // namespace GameLogic
