#include "gamedata/effect/UserEffectSearchUtil.h"

#include "gamedata/EquipmentSlot.h"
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
#include "gamedata/user/UserWeapon.h"
#include "platform/Random.h"

namespace GameLogic {

namespace {

// The four situations every self-sum repoints; they let go of the character and the weapon when
// the sum is done, so that none is held past its life.
struct SharedSituations {
    EffectConditionMoreHpAmount moreHp;
    EffectConditionLessHpAmount lessHp;
    EffectConditionWeaponAttributeType weaponAttribute;
    EffectConditionWeaponType weaponType;
};

SharedSituations& Shared() {
    static SharedSituations situations;
    return situations;
}

double Rate(const IEffectCharacter& character, EffectDefs::EffectType type, const IEffectCondition& condition) {
    const IParameter* parameter = character.GetParameter();
    return parameter ? parameter->GetSkillEffectRate(UserEffectSearchData(type, condition), true) : 0.0;
}

} // namespace

double UserEffectSearchUtil::GetSelfSkillEffectRateAll(EffectDefs::EffectType effectType,
                                                       const IEffectCharacter& character) {
    const IParameter* parameter = character.GetParameter();
    if (!parameter) {
        return 0.0;
    }
    const auto weaponPiece = parameter->GetEquipment(EquipmentSlot::Weapon);
    const auto* weapon = dynamic_cast<const UserWeaponDefs::Data*>(weaponPiece.get());

    SharedSituations& s = Shared();
    s.moreHp.SetCharacter(&character);
    s.lessHp.SetCharacter(&character);
    s.weaponAttribute.SetWeaponData(weapon);
    s.weaponType.SetWeaponData(weapon);
    const double sum = Rate(character, effectType, s.moreHp) + Rate(character, effectType, s.lessHp) +
                       Rate(character, effectType, s.weaponAttribute) + Rate(character, effectType, s.weaponType);
    s.moreHp.SetCharacter(nullptr);
    s.lessHp.SetCharacter(nullptr);
    s.weaponAttribute.SetWeaponData(nullptr);
    s.weaponType.SetWeaponData(nullptr);
    return sum;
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

bool UserEffectSearchUtil::Roll(double chance) {
    if (chance <= 0.0) return false;
    if (chance >= 1.0) return true;
    return static_cast<double>(platform::Random::Global().Range(0.0f, 1.0f)) <= chance;
}

} // namespace GameLogic
