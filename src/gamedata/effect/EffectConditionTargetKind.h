#pragma once
#include <cstdint>

#include "gamedata/effect/IEffectCharacter.h"
#include "gamedata/effect/IEffectCondition.h"

namespace GameLogic {

// The base of the conditions on the character hit, hitting or killed: the condition value names
// the kind of character accepted (ConditionDamageTargetType).
class EffectConditionTargetKind : public IEffectCondition {
public:
    // A non-owning pointer; the condition lives for one hit or kill computation.
    explicit EffectConditionTargetKind(const IEffectCharacter* character) : m_characterInstance(character) {}

    // Without a character nothing; Enemy: not a player character; Mob: neither a player
    // character nor a boss; Boss: a boss and not a player character; any other value: any.
    bool IsMatch(int32_t conditionValue) const override;

    // The situations IsMatch tells apart: no character, then a character by side and boss flag.
    static constexpr int KIND_COUNT = 5;
    // 0 without a character, else 1 + 2 x player + boss.
    int KindIndex() const {
        if (!m_characterInstance) return 0;
        ReadKind();
        return 1 + (m_player ? 2 : 0) + (m_boss ? 1 : 0);
    }
    // The same of a character read now.
    static int KindIndexOf(const IEffectCharacter* character) {
        if (!character) return 0;
        return 1 + (character->GetIsPlayerCharacter() ? 2 : 0) + (character->GetIsBoss() ? 1 : 0);
    }

protected:
    const IEffectCharacter* m_characterInstance;

private:
    void ReadKind() const {
        if (m_kindRead) return;
        m_player = m_characterInstance->GetIsPlayerCharacter();
        m_boss = m_characterInstance->GetIsBoss();
        m_kindRead = true;
    }

    // The character's side and boss flag, read at the first test: they do not change during the
    // one computation the condition lives for, which tests it once per effect value.
    mutable bool m_kindRead = false;
    mutable bool m_player = false;
    mutable bool m_boss = false;
};

} // namespace GameLogic
