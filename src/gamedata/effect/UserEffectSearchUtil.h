#pragma once
#include <span>

#include "gamedata/master/equipment/Effect.h"
#include "gamedata/user/equipment/UserWeapon.h"

namespace GameLogic {

class IEffectCharacter;
class IParameter;
class UserEffectSearchData;

// The passive-effect questions of the combat rules: a character's total of an effect type under
// its own situation (hit points, weapon element, weapon type), and the chance effects. Rates
// arrive as fractions (1500 is 0.15).
class UserEffectSearchUtil {
public:
    // The sum of the effect type's rates under the more-hit-points, less-hit-points,
    // weapon-element and weapon-type situations of the character; ALWAYS effects are not part
    // of it. 0 for a character without a stat provider.
    static double GetSelfSkillEffectRateAll(EffectDefs::EffectType effectType, const IEffectCharacter& character);
    // The same sum over the stat provider's searches, with the weapon row it wears (or none):
    // the common form of IParameter::GetSelfSkillEffectRate.
    static double SumSelfSituations(const IParameter& parameter, EffectDefs::EffectType effectType,
                                    const IEffectCharacter& character, const UserWeaponDefs::Data* weapon);
    // The same with the character's hit points as a fraction of its maximum already read.
    static double SumSelfSituations(const IParameter& parameter, EffectDefs::EffectType effectType,
                                    const IEffectCharacter& character, const UserWeaponDefs::Data* weapon,
                                    float hpNormalized);

    // Fires with the character's ALWAYS rate of the type as the chance: never at 0 or below,
    // always at 1 or above (without a draw), else when a uniform draw in [0, 1] is at most it.
    static bool RollEnchantSkillEffect(EffectDefs::EffectType effectType, const IEffectCharacter& character);

    // The source's chance against the target (as an applied-damage situation) less the
    // target's resistance (ALWAYS, and as a taken-damage situation against the source), with
    // the thresholds and draw of the plain roll.
    static bool RollEnchantSkillEffect(EffectDefs::EffectType effectType, EffectDefs::EffectType resistEffectType,
                                       const IEffectCharacter& source, const IEffectCharacter& target);

    // GetSkillEffectRate (as a fraction) of each search from the character's stat provider in
    // one call; zeros for a character without one.
    static void GetSkillEffectRates(const IEffectCharacter& character, std::span<const UserEffectSearchData> searches,
                                    std::span<double> rates);

    // The draw of the rolls above for a chance worked out elsewhere: never at 0 or below, always
    // at 1 or above (without a draw), else when a uniform draw in [0, 1] is at most it.
    static bool Roll(double chance);

private:
    static double SumSituations(const IParameter& parameter, EffectDefs::EffectType effectType,
                                const IEffectCharacter& situation, const UserWeaponDefs::Data* weapon);
};

} // namespace GameLogic
