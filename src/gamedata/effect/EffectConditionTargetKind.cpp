/*
 * Tests the held character's side and boss flag against the kind that a condition value names.
 */
#include "gamedata/effect/EffectConditionTargetKind.h"

#include "gamedata/effect/ConditionDamageTargetType.h"

namespace GameLogic {

bool EffectConditionTargetKind::IsMatch(int32_t conditionValue) const {
    if (!m_characterInstance) {
        return false;
    }
    // Dereferences the character, so the null test has to come first.
    ReadKind();
    const bool player = m_player;
    const bool boss = m_boss;
    switch (static_cast<ConditionDamageTargetType>(conditionValue)) {
    case ConditionDamageTargetType::Enemy: return !player;
    case ConditionDamageTargetType::Mob: return !player && !boss;
    case ConditionDamageTargetType::Boss: return !player && boss;
    default: return true;
    }
}

} // namespace GameLogic
