#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "gamedata/master/dungeon/DungeonStatus.h"
#include "gamedata/master/dungeon/MonsterRow.h"
#include "gamedata/stats/IParameter.h"

namespace GameLogic {

// What the minion, rare-enemy and boss stat providers share: names, speeds, range, element and
// projectile from the monster's master row; hit points, attack and drops grown with the floor
// from the run's stat-scaling row; no experience, equipment or active skills.
class MonsterParameter : public IParameter {
public:
    // Stores the floor and computes the four floor values from the current run's scaling row.
    void SetLevel(int32_t floor) override;
    int32_t GetLevel() const override { return m_floor; }
    bool IsLevelMax() const override { return false; }
    int32_t GetLevel(double) const override { return m_floor; }
    void SetExp(double) override {}
    double GetExp() const override { return 0.0; }
    void SetNeedExp(int32_t) override {}
    double GetNeedExp() const override { return 0.0; }
    double GetLevelMaxNeedExp() const override { return 0.0; }

    void SetEquipment(EquipmentSlot, std::shared_ptr<IUserEquipment>) override {}
    std::shared_ptr<IUserEquipment> GetEquipment(EquipmentSlot) const override { return nullptr; }
    bool IsEquipment(const IUserEquipment*) const override { return false; }
    EquipmentSlot WhereEquippingFinger(const IUserEquipment&) const override;

    std::string GetResourceKey() const override;
    std::string GetName() const override;
    std::string GetDescription() const override;

    double GetMaxLife() const override { return m_maxLife; }
    double GetAttack() const override { return m_attack; }
    float GetAttackSpeed() const override;
    std::string GetAttackSpeedString() const override { return DisplayText(GetAttackSpeed()); }
    double GetDamagePerSecond() const override { return m_attack * GetAttackSpeed(); }
    float GetAttackRange() const override;
    std::string GetAttackRangeString() const override { return DisplayText(GetAttackRange()); }
    float GetMoveSpeed() const override;
    const IAttribute* GetAttackAttribute() const override { return m_attribute; }
    const IAttribute* GetDefenseAttribute() const override { return m_attribute; }
    double GetDropCoin() const override { return m_dropCoin; }
    double GetDropExp() const override { return m_dropExp; }
    double GetCleaveDamagePercent() const override { return 0.0; }

    bool HaveSkillEffect(const UserEffectSearchData&) const override { return false; }
    bool HasNoSkillEffects() const override { return true; }
    double GetSkillEffectRate(const UserEffectSearchData&, bool) const override { return 0.0; }
    void GetSkillEffectRates(std::span<const UserEffectSearchData>, std::span<double> rates) const override {
        std::fill(rates.begin(), rates.end(), 0.0);
    }
    double GetSelfSkillEffectRate(EffectDefs::EffectType, const IEffectCharacter&) const override { return 0.0; }
    const std::vector<UserUnitDefs::ActiveSkill>* GetActiveSkills() const override { return nullptr; }

    GameLogic::ProjectileId GetRangedProjectileId() const override;
    AiBehaviourType GetMeleeAiBehaviourType() const override { return AiBehaviourType::MonsterMelee; }
    AiBehaviourType GetRangeAiBehaviourType() const override { return AiBehaviourType::MonsterRanged; }

    // a + a r + ... + a r^(n-1): the value on floor n of base a growing by the ratio r per
    // floor; 0 for n of 0 or less.
    static double FloorValue(double a, double r, int32_t n);

protected:
    MonsterParameter();

    // The base columns of the scaling row this kind of monster grows from.
    struct Columns {
        double hp;
        double attack;
        double coin;
        double exp;
    };
    virtual Columns SelectColumns(const DungeonStatusDefs::Data& status) const;

    // Keeps the row (shared with the master table) and its element.
    void SetRow(std::shared_ptr<const MonsterRow> row);

    std::shared_ptr<const MonsterRow> m_row;
    const IAttribute* m_attribute;
    double m_maxLife = 0.0;
    double m_attack = 0.0;
    double m_dropCoin = 0.0;
    double m_dropExp = 0.0;
    int32_t m_floor = 0;
};

} // namespace GameLogic
