#pragma once
#include <string>
#include <vector>

#include "gameplay/records/DamageType.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;
class ISkill;

// One hit through the damage rule: passive effects, elements, the random spread and the Huge
// skill's factors lower the defender's hit points (never below 0), a plain hit may push, stun or
// slow it, and CharacterDealtDamage is raised. The rule never kills: the death system does, from
// that event, so the defender reads as dead when the call returns.
class CmdDealDamageToCharacter final : public ICommand {
public:
    static constexpr double BASE_DAMAGE_FACTOR = 1.0725;
    // The spread is 0.95 + 0.01 k for a uniform k in 0 .. SPREAD_STEPS.
    static constexpr int SPREAD_STEPS = 10;

    CmdDealDamageToCharacter(ICharacterInstance* sourceCharacter, ICharacterInstance* targetCharacter,
                             double baseAmount, DamageType damageType, const ISkill* skill)
        : m_sourceCharacter(sourceCharacter),
          m_targetCharacter(targetCharacter),
          m_baseAmount(baseAmount),
          m_damageType(damageType),
          m_skill(skill) {}
    // The room's first character hits the hero for the first text as an integer (0 when it is not
    // one); no type, no skill.
    explicit CmdDealDamageToCharacter(const std::vector<std::string>& arguments);

    engine::Routine executeRoutine() override;

    static void ExecuteStatic(ICharacterInstance* sourceCharacter, ICharacterInstance* targetCharacter,
                              double baseAmount, DamageType damageType, const ISkill* skill);
    // The hit's damage-up rate: the source's own DAMAGE_UP less the target's own DAMAGE_DOWN,
    // plus the source's DAMAGE_UP against this target less the target's DAMAGE_DOWN against this
    // source. May be negative.
    static double GetEnchantSkillEffectRate(const ICharacterInstance& sourceCharacter,
                                            const ICharacterInstance& targetCharacter);
    // Stun when its roll succeeds, else slow when its roll does; at most one per hit.
    static void RollEnchantSkillEffectStatusAilmentAll(ICharacterInstance& sourceCharacter,
                                                       ICharacterInstance& targetCharacter);

private:
    ICharacterInstance* m_sourceCharacter;
    ICharacterInstance* m_targetCharacter;
    double m_baseAmount;
    DamageType m_damageType;
    const ISkill* m_skill;
};

} // namespace GameLogic
