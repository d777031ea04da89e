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

double Rate(const IEffectCharacter& character, EffectDefs::EffectType type, const IEffectCondition& condition) {
    const IParameter* parameter = character.GetParameter();
    return parameter ? parameter->GetSkillEffectRate(UserEffectSearchData(type, condition), true) : 0.0;
}

} // namespace

double UserEffectSearchUtil::GetSelfSkillEffectRateAll(EffectDefs::EffectType effectType,
                                                       const IEffectCharacter& character) {
    const IParameter* parameter = character.GetParameter();
    return parameter ? parameter->GetSelfSkillEffectRate(effectType, character) : 0.0;
}

double UserEffectSearchUtil::SumSelfSituations(const IParameter& parameter, EffectDefs::EffectType effectType,
                                               const IEffectCharacter& character, const UserWeaponDefs::Data* weapon) {
    EffectConditionMoreHpAmount moreHp;
    EffectConditionLessHpAmount lessHp;
    EffectConditionWeaponAttributeType weaponAttribute;
    EffectConditionWeaponType weaponType;
    moreHp.SetCharacter(&character);
    lessHp.SetCharacter(&character);
    weaponAttribute.SetWeaponData(weapon);
    weaponType.SetWeaponData(weapon);
    return parameter.GetSkillEffectRate(UserEffectSearchData(effectType, moreHp), true) +
           parameter.GetSkillEffectRate(UserEffectSearchData(effectType, lessHp), true) +
           parameter.GetSkillEffectRate(UserEffectSearchData(effectType, weaponAttribute), true) +
           parameter.GetSkillEffectRate(UserEffectSearchData(effectType, weaponType), true);
}

bool UserEffectSearchUtil::RollEnchantSkillEffect(EffectDefs::EffectType effectType, const IEffectCharacter& character) {
    const EffectConditionAlways always;
    return Roll(Rate(character, effectType, always));
}

bool UserEffectSearchUtil::RollEnchantSkillEffect(EffectDefs::EffectType effectType,
                                                  EffectDefs::EffectType resistEffectType,
                                                  const IEffectCharacter& source, const IEffectCharacter& target) {
    const double chance = Rate(source, effectType, EffectConditionAppliedDamage(&target));
    const double resistAlways = Rate(target, resistEffectType, EffectConditionAlways());
    const double resistTaken = Rate(target, resistEffectType, EffectConditionTakenDamage(&source));
    return Roll(chance - resistAlways - resistTaken);
}

void UserEffectSearchUtil::GetSkillEffectRates(const IEffectCharacter& character, std::span<const UserEffectSearchData> searches,
                                               std::span<double> rates) {
    if (const IParameter* parameter = character.GetParameter())
        parameter->GetSkillEffectRates(searches, rates);
    else
        std::fill(rates.begin(), rates.end(), 0.0);
}

bool UserEffectSearchUtil::Roll(double chance) {
    if (chance <= 0.0) return false;
    if (chance >= 1.0) return true;
    return static_cast<double>(platform::Random::Global().Range(0.0f, 1.0f)) <= chance;
}

} // namespace GameLogic
