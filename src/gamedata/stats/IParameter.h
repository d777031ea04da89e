#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include <vector>

#include "gamedata/master/equipment/Effect.h"
#include "gamedata/master/skills/ProjectileId.h"
#include "gamedata/stats/AiBehaviourType.h"
#include "gamedata/user/UserUnit.h"

namespace GameLogic {

class IAttribute;
class IEffectCharacter;
class IUserEquipment;
class UserEffectSearchData;
enum class EquipmentSlot : int32_t;

// The stat provider of a character's prototype: identity, level and experience, equipment,
// names, combat numbers, elements, drops, passive effects and behaviour kinds. Experience
// values are relative to the threshold of the current level unless said otherwise. Monsters
// take the floor as their level.
class IParameter {
public:
    virtual ~IParameter() = default;

    virtual int32_t GetId() const = 0;
    virtual void SetLevel(int32_t level) = 0;
    virtual int32_t GetLevel() const = 0;
    virtual bool IsLevelMax() const = 0;
    // The level reached with that much experience inside the current level.
    virtual int32_t GetLevel(double exp) const = 0;
    virtual void SetExp(double exp) = 0;
    virtual double GetExp() const = 0;
    // Prepares the experience needed for the level after the given one.
    virtual void SetNeedExp(int32_t level) = 0;
    virtual double GetNeedExp() const = 0;
    virtual double GetLevelMaxNeedExp() const = 0;

    virtual void SetEquipment(EquipmentSlot slot, std::shared_ptr<IUserEquipment> equipment) = 0;
    // Null when the slot holds no piece.
    virtual std::shared_ptr<IUserEquipment> GetEquipment(EquipmentSlot slot) const = 0;
    // Whether some slot holds this very piece.
    virtual bool IsEquipment(const IUserEquipment* equipment) const = 0;
    virtual EquipmentSlot WhereEquippingFinger(const IUserEquipment& equipment) const = 0;

    virtual std::string GetResourceKey() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetDescription() const = 0;

    virtual double GetMaxLife() const = 0;
    virtual double GetAttack() const = 0;
    virtual float GetAttackSpeed() const = 0;
    virtual std::string GetAttackSpeedString() const = 0;
    virtual double GetDamagePerSecond() const = 0;
    virtual float GetAttackRange() const = 0;
    virtual std::string GetAttackRangeString() const = 0;
    virtual float GetMoveSpeed() const = 0;
    // Shared element objects; never null.
    virtual const IAttribute* GetAttackAttribute() const = 0;
    virtual const IAttribute* GetDefenseAttribute() const = 0;
    virtual double GetDropCoin() const = 0;
    virtual double GetDropExp() const = 0;
    // The share of a melee hit dealt to the other enemies around the target.
    virtual double GetCleaveDamagePercent() const = 0;

    virtual bool HaveSkillEffect(const UserEffectSearchData& search) const = 0;
    // Every search answers no effect and a rate of 0, whatever it asks, so that a caller may
    // skip making its searches.
    virtual bool HasNoSkillEffects() const { return false; }
    // Stays the same only while every search of the ALWAYS condition or on the other side's kind
    // answers as before, and is never given by two stat providers (nor twice by one for different
    // effects), so that such answers may be kept; 0 when they must be asked every time.
    virtual uint64_t EffectsStamp() const { return 0; }
    // The integer sum of the matching rates, as a fraction (x 0.0001) when iIsPermyriad.
    virtual double GetSkillEffectRate(const UserEffectSearchData& search, bool iIsPermyriad) const = 0;
    // GetSkillEffectRate (as a fraction) of each search in one call, for the several searches of
    // one hit; `rates` has one place per search.
    virtual void GetSkillEffectRates(std::span<const UserEffectSearchData> searches, std::span<double> rates) const;
    // The self-sum of the passive-effect search (UserEffectSearchUtil): the fractional rates of
    // the type under the character's more-hit-points, less-hit-points, weapon-element and
    // weapon-type situations, added in that order, the weapon being the one worn here.
    virtual double GetSelfSkillEffectRate(EffectDefs::EffectType effectType, const IEffectCharacter& character) const;
    // The learned active skills; null for a character without any.
    virtual const std::vector<UserUnitDefs::ActiveSkill>* GetActiveSkills() const = 0;

    virtual GameLogic::ProjectileId GetRangedProjectileId() const = 0;
    virtual AiBehaviourType GetMeleeAiBehaviourType() const = 0;
    virtual AiBehaviourType GetRangeAiBehaviourType() const = 0;

protected:
    // The display text of a speed or range: |value x 100| with up to 7 significant digits.
    static std::string DisplayText(float value);
};

} // namespace GameLogic
