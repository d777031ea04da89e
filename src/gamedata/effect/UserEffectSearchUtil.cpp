/*
 * Turns questions about a character's passive effects into searches on its stat provider, and
 * turns chances into yes or no. The self-situation sums wrap the character so that its hit points
 * are read at most once, then ask for four conditions in one call. The chance effects fetch their
 * rates one by one and end in the same draw. A character without a provider counts as having a
 * rate of 0 throughout.
 */
#include "gamedata/effect/UserEffectSearchUtil.h"

#include <algorithm>

#include "gamedata/effect/EffectConditionAlways.h"
#include "gamedata/effect/EffectConditionAppliedDamage.h"
#include "gamedata/effect/EffectConditionLessHpAmount.h"
#include "gamedata/effect/EffectConditionMoreHpAmount.h"
#include "gamedata/effect/EffectConditionTakenDamage.h"
#include "gamedata/effect/EffectConditionWeaponAttributeType.h"
#include "gamedata/effect/EffectConditionWeaponType.h"
#include "gamedata/effect/IEffectCharacter.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/stats/IParameter.h"
#include "platform/Random.h"

namespace GameLogic {

namespace {

// The character as the hit-point conditions of one sum see it: its hit points are read at most
// once for the four searches (reading them works out its maximum from the stat provider), or
// not at all when the caller has read them.
class HpReadOnce final : public IEffectCharacter {
public:
    explicit HpReadOnce(const IEffectCharacter& character) : m_character(character) {}
    // With the hit points supplied, m_read starts true and the wrapped character is never asked
    // for them.
    HpReadOnce(const IEffectCharacter& character, float hpNormalized)
        : m_character(character), m_hp(hpNormalized), m_read(true) {}
    IParameter* GetParameter() const override { return m_character.GetParameter(); }
    // The first call stores the value and later calls repeat it, even if the character's hit
    // points have changed since. An instance should therefore serve one sum and not be kept.
    float GetCurrentHpNormalized() const override {
        if (!m_read) {
            m_hp = m_character.GetCurrentHpNormalized();
            m_read = true;
        }
        return m_hp;
    }
    bool GetIsPlayerCharacter() const override { return m_character.GetIsPlayerCharacter(); }
    bool GetIsBoss() const override { return m_character.GetIsBoss(); }

private:
    const IEffectCharacter& m_character;
    mutable float m_hp = 0;
    mutable bool m_read = false;
};

// The condition is only pointed to by the search, so it has to live until this call returns; a
// temporary in the caller's argument list does.
double Rate(const IEffectCharacter& character, EffectDefs::EffectType type, const IEffectCondition& condition) {
    const IParameter* parameter = character.GetParameter();
    return parameter ? parameter->GetSkillEffectRate(UserEffectSearchData(type, condition), true) : 0.0;
}

} // namespace

// The provider does the sum itself, as it knows the equipped weapon; this function only covers the
// missing provider.
double UserEffectSearchUtil::GetSelfSkillEffectRateAll(EffectDefs::EffectType effectType,
                                                       const IEffectCharacter& character) {
    const IParameter* parameter = character.GetParameter();
    return parameter ? parameter->GetSelfSkillEffectRate(effectType, character) : 0.0;
}

double UserEffectSearchUtil::SumSelfSituations(const IParameter& parameter, EffectDefs::EffectType effectType,
                                               const IEffectCharacter& character, const UserWeaponDefs::Data* weapon) {
    // The temporary wrapper lives until SumSituations returns, which is long enough for the
    // conditions that refer to it.
    return SumSituations(parameter, effectType, HpReadOnce(character), weapon);
}

double UserEffectSearchUtil::SumSelfSituations(const IParameter& parameter, EffectDefs::EffectType effectType,
                                               const IEffectCharacter& character, const UserWeaponDefs::Data* weapon,
                                               float hpNormalized) {
    return SumSituations(parameter, effectType, HpReadOnce(character, hpNormalized), weapon);
}

double UserEffectSearchUtil::SumSituations(const IParameter& parameter, EffectDefs::EffectType effectType,
                                           const IEffectCharacter& situation, const UserWeaponDefs::Data* weapon) {
    EffectConditionMoreHpAmount moreHp;
    EffectConditionLessHpAmount lessHp;
    EffectConditionWeaponAttributeType weaponAttribute;
    EffectConditionWeaponType weaponType;
    // Both hit-point conditions get the same wrapper, so whichever asks first does the read and
    // the other reuses the stored value.
    moreHp.SetCharacter(&situation);
    lessHp.SetCharacter(&situation);
    weaponAttribute.SetWeaponData(weapon);
    weaponType.SetWeaponData(weapon);
    // Each search keeps the address of its condition, so the conditions are named locals that
    // outlive the array.
    const UserEffectSearchData searches[] = {
        {effectType, moreHp}, {effectType, lessHp}, {effectType, weaponAttribute}, {effectType, weaponType}};
    // One slot per search, in the same order; the two arrays must keep the same length.
    double rates[4] = {};
    parameter.GetSkillEffectRates(searches, rates);
    // Situations add up: rates of 0.1 for more hit points and 0.05 for weapon type, with 0 for the
    // others, give 0.15.
    return rates[0] + rates[1] + rates[2] + rates[3];
}

bool UserEffectSearchUtil::RollEnchantSkillEffect(EffectDefs::EffectType effectType,
                                                  const IEffectCharacter& character) {
    const EffectConditionAlways always;
    return Roll(Rate(character, effectType, always));
}

bool UserEffectSearchUtil::RollEnchantSkillEffect(EffectDefs::EffectType effectType,
                                                  EffectDefs::EffectType resistEffectType,
                                                  const IEffectCharacter& source, const IEffectCharacter& target) {
    // The condition looks at the opposing side: the source's rate is tested against the target,
    // and the target's resistance below against the source.
    const double chance = Rate(source, effectType, EffectConditionAppliedDamage(&target));
    const double resistAlways = Rate(target, resistEffectType, EffectConditionAlways());
    const double resistTaken = Rate(target, resistEffectType, EffectConditionTakenDamage(&source));
    // A chance of 0.5 against resistances of 0.1 and 0.05 leaves 0.35. Resistance that exceeds the
    // chance gives a negative value, which Roll turns into a plain no.
    return Roll(chance - resistAlways - resistTaken);
}

void UserEffectSearchUtil::GetSkillEffectRates(const IEffectCharacter& character,
                                               std::span<const UserEffectSearchData> searches,
                                               std::span<double> rates) {
    if (const IParameter* parameter = character.GetParameter())
        parameter->GetSkillEffectRates(searches, rates);
    else
        std::fill(rates.begin(), rates.end(), 0.0);
}

bool UserEffectSearchUtil::Roll(double chance) {
    // The draw can be exactly 0 and is compared with <=, so a chance of 0 could fire without this
    // exit. It also leaves the global generator's sequence untouched.
    if (chance <= 0.0) return false;
    if (chance >= 1.0) return true;
    // With a chance of 0.35, a draw of 0.2 or of 0.35 fires and one of 0.36 does not.
    return static_cast<double>(platform::Random::GlobalRange(0.0f, 1.0f)) <= chance;
}

} // namespace GameLogic
