/*
 * Carries one hit from the checks that may drop it to the event that reports it. ExecuteStatic
 * works in one pass without waiting: it gathers both sides' effect answers in a HitSearches, then
 * sends one running value through elements, spread, passive effects and the Huge factors before it
 * rounds it and lowers the hit points. The counters behind the third-hit and fourth-hit rules live
 * on the characters, so they carry over from one hit to the next. Push, ailment and event follow
 * the hit point change, in that order.
 */
#include "gameplay/CurrentRun.h"
#include "gameplay/commands/combat/CmdDealDamageToCharacter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "app/config/ConfigGameplay.h"
#include "foundation/maths/MathUtil.h"
#include "gamedata/Master.h"
#include "gamedata/ResourceType.h"
#include "gamedata/attribute/AttributeFactory.h"
#include "gamedata/attribute/IAttribute.h"
#include "gamedata/effect/KindSearchRates.h"
#include "gamedata/effect/UserEffectSearchUtil.h"
#include "gamedata/master/skills/ActiveSkillLevelStatus.h"
#include "gamedata/stats/IParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/systems/ISkill.h"
#include "gameplay/systems/IStatusAilmentSystem.h"
#include "gameplay/records/StatusAilment.h"
#include "gameplay/commands/characters/CmdGainHp.h"
#include "gameplay/commands/rewards/CmdGainResources.h"
#include "gameplay/commands/combat/CmdPushCharacter.h"
#include "gameplay/commands/combat/DamageUtils.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/events/IEventBus.h"
#include "platform/Decimal.h"
#include "platform/Random.h"

namespace GameLogic {
namespace {

using EffectKind = EffectDefs::EffectType;
using Config = App::ConfigGameplay;

// May be null; the callers here check it before use.
IActiveDungeon* Dungeon() { return CurrentRun::Dungeon(); }

// A character without a parameter, or whose parameter has no attack attribute, counts as type
// None, so the formula needs no null checks.
const IAttribute& AttackAttribute(const IParameter* parameter) {
    const IAttribute* attribute = parameter ? parameter->GetAttackAttribute() : nullptr;
    return attribute ? *attribute : *AttributeFactory::Create(AttributeType::None);
}

// The defending counterpart, with the same fallback to None; one result serves both the attacker's
// element and the skill's.
const IAttribute& DefenseAttribute(const IParameter* parameter) {
    const IAttribute* attribute = parameter ? parameter->GetDefenseAttribute() : nullptr;
    return attribute ? *attribute : *AttributeFactory::Create(AttributeType::None);
}

// Every third hit on a protected defender is ignored.
bool ProtectionIgnoresHit(ICharacterInstance& target) {
    // The stored count runs 0, 1, 2: the first two hits store 1 and 2 and land, the third finds 3,
    // resets to 0 and is ignored.
    const int count = target.AttackTargetCounter() + 1;
    if (count < 3) {
        target.SetAttackTargetCounter(count);
        return false;
    }
    target.SetAttackTargetCounter(0);
    return true;
}

// Every fourth plain hit of a hero with the coin effect drops the floor's enemy coins.
void CountCoinHit(ICharacterInstance& source) {
    const int count = source.AttackSourceCounter() + 1;
    if (count < 4) {
        source.SetAttackSourceCounter(count);
        return;
    }
    // Reset before the lookups below, so a fourth hit that finds no dungeon status, or numbers
    // that do not fit a Decimal, still uses up the cycle and pays nothing.
    source.SetAttackSourceCounter(0);
    IActiveDungeon* dungeon = Dungeon();
    const auto* status = dungeon ? dungeon->DungeonStatusData().get() : nullptr;
    if (!status) return;
    const auto a = platform::Decimal::TryFromDouble(status->DropCoinEnemy);
    const auto r = platform::Decimal::TryFromDouble(status->RealDropCoefficient);
    if (!a || !r) return;
    const std::optional<platform::Decimal> coins = MathUtil::PowDecimals(*a, *r, dungeon->Floor());
    if (!coins) return;
    CmdGainResources::ExecuteStatic(ResourceType::Coin, coins->ToDouble(), 0, std::nullopt, true);
}

// The Huge skill's factor of a character that runs it, Value1 (attacker) or Value2 (defender)
// of its level row per 10000 in single precision; false when it does not run it or the row is
// missing. (An out value rather than an optional: this runs on every hit.)
bool HugeValue(const ICharacterInstance& character, bool attacking, float& rate) {
    if (!character.IsExecutingSkill(SkillType::Huge)) return false;
    const GameLogic::Master* master = Binder::Master();
    const auto* levels = master ? master->GetTable<ActiveSkillLevelStatus>() : nullptr;
    const auto row =
        levels ? levels->GetData({static_cast<int32_t>(SkillType::Huge), character.GetSkillLevel(SkillType::Huge)})
               : nullptr;
    if (!row) return false;
    // The defender's value is made negative because the caller adds d * rate: Value2 = 3000 gives
    // -0.3 and leaves 70 % of the damage. Value1 = 15000 gives 1.5, which the caller multiplies by
    // directly.
    rate = attacking ? static_cast<float>(row->Value1) / 10000.0f : static_cast<float>(row->Value2) / -10000.0f;
    return true;
}

using Condition = EffectDefs::ConditionType;

// The searches of a hit whose situations the hit's own steps leave as they are (the other
// side's kind, or always), each side's asked in one call: the source's ATTACK_RECOVERY always,
// then its DAMAGE_UP, KNOCK_BACK, STUN and SLOW against the target, and whether it has the coin
// effect; the target's DAMAGE_DOWN and the three resistances against the source, then the
// resistances always, and whether it has the protection. None of them reads hit points or the
// hit counters, so asking them first gives what asking each where it is used would. Their
// answers are kept per kind of the other side until the side's effects change; a side without
// any effect (a plain monster) answers zeros without its searches being made.
const KindSearchRates kBySource{
    {EffectKind::ATTACK_RECOVERY, Condition::ALWAYS},    {EffectKind::DAMAGE_UP, Condition::APPLIED_DAMAGE},
    {EffectKind::KNOCK_BACK, Condition::APPLIED_DAMAGE}, {EffectKind::STUN, Condition::APPLIED_DAMAGE},
    {EffectKind::SLOW, Condition::APPLIED_DAMAGE},       {EffectKind::DROP_COIN_ONE_IN_FOUR, Condition::ALWAYS}};
// The order of the entries, here and in kBySource, is a contract with the HitSearches constructor,
// which names the answers by position. Two entries swapped here alone would still compile but
// trade their rates; an added entry also needs longer arrays and one more name in each binding.
const KindSearchRates kByTarget{
    {EffectKind::DAMAGE_DOWN, Condition::TAKEN_DAMAGE}, {EffectKind::RESIST_KNOCK_BACK, Condition::TAKEN_DAMAGE},
    {EffectKind::RESIST_STUN, Condition::TAKEN_DAMAGE}, {EffectKind::RESIST_SLOW, Condition::TAKEN_DAMAGE},
    {EffectKind::RESIST_KNOCK_BACK, Condition::ALWAYS}, {EffectKind::RESIST_STUN, Condition::ALWAYS},
    {EffectKind::RESIST_SLOW, Condition::ALWAYS},       {EffectKind::DAMAGE_NONE_ONE_IN_THREE, Condition::ALWAYS}};

// The answers of both sides for one hit, taken once at construction and only read afterwards. A
// side that may not search keeps the zero rates and false flags of the member initialisers, so the
// accessors need no special case for it.
class HitSearches {
public:
    HitSearches(const ICharacterInstance& source, const ICharacterInstance& target) {
        if (MaySearch(source)) {
            std::array<double, 6> rates{};
            std::array<bool, 6> found{};
            kBySource.Get(source, &target, rates, found);
            // Named in the order of kBySource.
            const auto [recovery, damageUp, knockBack, stun, slow, coins] = rates;
            m_source = {recovery, damageUp, knockBack, stun, slow};
            // Only the coin flag is kept; the other names stand here because a structured binding
            // must name every element.
            const auto [hasRecovery, hasDamageUp, hasKnockBack, hasStun, hasSlow, hasCoinEffect] = found;
            m_sourceHasCoinEffect = hasCoinEffect;
        }
        if (MaySearch(target)) {
            std::array<double, 8> rates{};
            std::array<bool, 8> found{};
            kByTarget.Get(target, &source, rates, found);
            // Named in the order of kByTarget.
            const auto [damageDown, knockBackAgainst, stunAgainst, slowAgainst, knockBack, stun, slow, none] = rates;
            m_target = {damageDown, knockBackAgainst, stunAgainst, slowAgainst, knockBack, stun, slow};
            const auto [hasDamageDown, hasKnockBackAgainst, hasStunAgainst, hasSlowAgainst, hasKnockBack, hasStun,
                        hasSlow, hasProtection] = found;
            m_targetHasProtection = hasProtection;
        }
    }
    bool SourceHasCoinEffect() const { return m_sourceHasCoinEffect; }
    bool TargetHasProtection() const { return m_targetHasProtection; }
    double AttackRecovery() const { return m_source.attackRecovery; }
    double DamageUpAgainstTarget() const { return m_source.damageUp; }
    double DamageDownAgainstSource() const { return m_target.damageDown; }
    // The contested chance, as the roll works it out: the source's chance less the target's
    // resistance always, less its resistance against the source.
    double KnockBackChance() const {
        // The result may be negative: a chance of 0.2 against resistances of 0.15 and 0.1 gives
        // -0.05, which goes to the roll as it is.
        return m_source.knockBack - m_target.resistKnockBack - m_target.resistKnockBackAgainstSource;
    }
    double StunChance() const { return m_source.stun - m_target.resistStun - m_target.resistStunAgainstSource; }
    double SlowChance() const { return m_source.slow - m_target.resistSlow - m_target.resistSlowAgainstSource; }

private:
    // Tests the parameter for null first. ExecuteStatic relies on this: a recovery rate above 0
    // can only come from a source that passed here, and so has a parameter.
    static bool MaySearch(const ICharacterInstance& character) {
        const IParameter* parameter = character.GetParameter();
        return parameter && !parameter->HasNoSkillEffects();
    }

    // Filled by position from a braced list in the constructor; since all fields are doubles, a
    // changed order here would mix up the rates without an error.
    struct SourceRates {
        double attackRecovery = 0, damageUp = 0, knockBack = 0, stun = 0, slow = 0;
    };
    // Filled by position too: the resistances against this source come before the ones that hold
    // always, as in kByTarget.
    struct TargetRates {
        double damageDown = 0;
        double resistKnockBackAgainstSource = 0, resistStunAgainstSource = 0, resistSlowAgainstSource = 0;
        double resistKnockBack = 0, resistStun = 0, resistSlow = 0;
    };
    SourceRates m_source;
    TargetRates m_target;
    bool m_sourceHasCoinEffect = false;
    bool m_targetHasProtection = false;
};

double EnchantSkillEffectRate(const ICharacterInstance& source, const ICharacterInstance& target,
                              const HitSearches& searches) {
    const double a = UserEffectSearchUtil::GetSelfSkillEffectRateAll(EffectKind::DAMAGE_UP, source);
    const double b = UserEffectSearchUtil::GetSelfSkillEffectRateAll(EffectKind::DAMAGE_DOWN, target);
    return a - b + searches.DamageUpAgainstTarget() - searches.DamageDownAgainstSource();
}

void StartStatusAilment(ICharacterInstance& target, const HitSearches& searches) {
    StatusAilmentType type;
    float duration;
    // Slow is rolled only after stun has failed, so a rising stun chance also makes slow rarer.
    if (UserEffectSearchUtil::Roll(searches.StunChance())) {
        type = StatusAilmentType::Stun;
        duration = Config::STUN_DURATION;
    } else if (UserEffectSearchUtil::Roll(searches.SlowChance())) {
        type = StatusAilmentType::Slow;
        duration = Config::SLOW_DURATION;
    } else {
        return;
    }
    if (IStatusAilmentSystem* system = Binder::StatusAilmentSystem())
        system->StartStatusAilment(&target, std::make_shared<StatusAilment>(type), duration);
}

void Push(ICharacterInstance& source, ICharacterInstance& target) {
    ICommandProcessor* processor = Binder::CommandProcessor();
    if (!processor) return;
    engine::Vector3 away = target.BodyPosition() - source.BodyPosition();
    // Height is dropped before normalizing, so the push stays level and has the same strength
    // whatever the height difference between the two.
    away.y = 0;
    const engine::Vector3 velocity = away.Normalized() * Config::DEFAULT_PUSH_FORCE;
    // Run as a routine on the target, not finished here, because the slide lasts several physics
    // steps.
    processor->executeCharacterSpecific(&target, std::make_shared<CmdPushCharacter>(&target, velocity), 0);
}

} // namespace

// Both characters stay null without a dungeon, and the source also when the room is missing or
// empty; ExecuteStatic then does nothing. The number is read from the start of the text: "12abc"
// gives 12, while " 12", "+12" or a value beyond 32 bits leaves 0, which still deals the minimum
// hit.
CmdDealDamageToCharacter::CmdDealDamageToCharacter(const std::vector<std::string>& arguments)
    : m_sourceCharacter(nullptr),
      m_targetCharacter(nullptr),
      m_baseAmount(0),
      m_damageType(DamageType::UNSPECIFIED),
      m_skill(nullptr) {
    if (IActiveDungeon* dungeon = Dungeon()) {
        if (IRoom* room = dungeon->ActiveRoom(); room && !room->ActiveCharacters().empty())
            m_sourceCharacter = room->ActiveCharacters().front().get();
        m_targetCharacter = dungeon->PrimaryPlayerCharacter();
    }
    if (!arguments.empty()) {
        int32_t amount = 0;
        const std::string& text = arguments.front();
        if (std::from_chars(text.data(), text.data() + text.size(), amount).ec == std::errc()) m_baseAmount = amount;
    }
}

engine::Routine CmdDealDamageToCharacter::executeRoutine() {
    ExecuteStatic(m_sourceCharacter, m_targetCharacter, m_baseAmount, m_damageType, m_skill);
    co_return;
}

// Every early return comes before the hit points change. The order matters: an ignored hit must
// not count for coins, recover life or raise the event, and the effect answers must be taken
// before the steps that use them.
void CmdDealDamageToCharacter::ExecuteStatic(ICharacterInstance* sourceCharacter, ICharacterInstance* targetCharacter,
                                             double baseAmount, DamageType damageType, const ISkill* skill) {
    if (!sourceCharacter || !targetCharacter || sourceCharacter->IsDead() || targetCharacter->IsDead()) return;
    ICharacterInstance& source = *sourceCharacter;
    ICharacterInstance& target = *targetCharacter;
    // False for zero, negative and not-a-number amounts alike; they enter the formula as 0, which
    // CalculateAttributeDamage turns into 1.
    const bool positive = baseAmount > 0;
    if (target.IsInvulnerable()) return;
    IActiveDungeon* dungeon = Dungeon();
    IRoom* room = dungeon ? dungeon->ActiveRoom() : nullptr;
    // Without a living enemy in the room no hit lands, whichever side strikes.
    if (!room || !room->isEnemyAlive()) return;
    const HitSearches searches(source, target);
    if (searches.TargetHasProtection() && ProtectionIgnoresHit(target)) return;
    // Skill hits and cleave hits do not advance the coin counter, so one swing through a crowd
    // counts once at most.
    if (!skill && damageType != DamageType::Cleave && searches.SourceHasCoinEffect() &&
        source.IsPrimaryPlayerCharacter())
        CountCoinHit(source);

    const IParameter* sourceParameter = source.GetParameter();
    const IAttribute& defense = DefenseAttribute(target.GetParameter());
    double d = DamageUtils::CalculateAttributeDamage(positive ? baseAmount * BASE_DAMAGE_FACTOR : 0.0,
                                                     AttackAttribute(sourceParameter), defense);
    // A skill applies its own element on top of the attacker's. Base 100 becomes 107.25; with an
    // attacker rate of 1.5 and a skill rate of 1.2 it goes to 160.875 and then to 193.05.
    if (skill) {
        const IAttribute* element = skill->GetAttribute();
        d = DamageUtils::CalculateAttributeDamage(
            d, element ? *element : *AttributeFactory::Create(AttributeType::None), defense);
    }
    // The upper bound is exclusive, hence the + 1: k = 0 gives 0.95, k = 5 gives 1.00 and k = 10
    // gives 1.05.
    const int k = platform::Random::GlobalRange(0, SPREAD_STEPS + 1);
    d *= 0.95 + 0.01 * k;

    // A share of the attacker's maximum life, independent of the damage dealt; skill and cleave
    // hits recover it as well.
    if (const double recovery = searches.AttackRecovery(); recovery > 0)
        CmdGainHp::ExecuteStatic(&source, recovery * sourceParameter->GetMaxLife(), false);

    // A rate of -1 or lower brings d to 0 or below; the clamp further down lifts it to 1 again.
    d += d * EnchantSkillEffectRate(source, target, searches);
    // Both factors apply when both sides run the skill: 100 with an attacker factor of 2.0 and a
    // defender value of -0.3 goes to 200 and then to 140.
    if (float rate; HugeValue(source, true, rate)) d *= rate;
    if (float rate; HugeValue(target, false, rate)) d += d * rate;

    // A landed hit costs at least 1 and an infinite value is cut to the largest double.
    // Not-a-number passes through clamp, since its comparisons are all false, and is turned into 0
    // on the next line so that it cannot reach the hit points.
    double damage = std::nearbyint(std::clamp(d, 1.0, std::numeric_limits<double>::max()));
    if (std::isnan(damage)) damage = 0;
    target.SetCurrentHp(std::max(0.0, std::nearbyint(target.CurrentHp() - damage)));

    // Cleave hits arrive without a skill, so they may push, stun and slow too.
    if (!skill) {
        if (UserEffectSearchUtil::Roll(searches.KnockBackChance())) Push(source, target);
        StartStatusAilment(target, searches);
    }
    // Comes last because the death system acts on it: code placed after this line would have to
    // expect a dead defender. The damage reported is the full rounded value, not cut to what was
    // left: 129 against 50 hit points reports 129.
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterDealtDamage(&source, &target, target.BodyPosition(), damage);
}

// Makes its own searches for the pair, and checks neither death nor invulnerability.
double CmdDealDamageToCharacter::GetEnchantSkillEffectRate(const ICharacterInstance& sourceCharacter,
                                                           const ICharacterInstance& targetCharacter) {
    return EnchantSkillEffectRate(sourceCharacter, targetCharacter, HitSearches(sourceCharacter, targetCharacter));
}

// Rolls the ailment alone, without push or damage; the caller decides whether the target may be
// affected.
void CmdDealDamageToCharacter::RollEnchantSkillEffectStatusAilmentAll(ICharacterInstance& sourceCharacter,
                                                                      ICharacterInstance& targetCharacter) {
    StartStatusAilment(targetCharacter, HitSearches(sourceCharacter, targetCharacter));
}

} // namespace GameLogic
