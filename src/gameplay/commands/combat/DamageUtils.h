#pragma once

namespace GameLogic {

class IAttribute;
class ICharacterInstance;

// The formula steps that the damage rule and the melee attack share, and the cleave a melee hit
// spreads to the enemies around the attacker.
class DamageUtils {
public:
    // The character's current attack (stat provider, own attack-up effects and attack buffs).
    static double CalculateNormalDamage(const ICharacterInstance& character);
    // 1 for a damage of 0 or less; else the damage times the source element's rate against the
    // target element (not-a-number passes through).
    static double CalculateAttributeDamage(double damage, const IAttribute& sourceAttribute,
                                           const IAttribute& targetAttribute);
    // Hits every other enemy within the source's attack range for its cleave share of its attack
    // (at least 1). The total counts the base amounts handed to the rule, not the damage dealt.
    static void CleaveOnHit(ICharacterInstance* sourceCharacter, const ICharacterInstance* mainTarget,
                            double& totalCleaveDamageDealt, int& totalCleaveKills);
};

} // namespace GameLogic
