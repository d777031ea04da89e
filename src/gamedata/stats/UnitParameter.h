#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/EquipmentSlot.h"
#include "gamedata/effect/PassiveEffectIndex.h"
#include "gamedata/effect/UserEffect.h"
#include "gamedata/master/units/Unit.h"
#include "gamedata/master/units/UnitLevelStatus.h"
#include "gamedata/stats/CharacterInitialEquipment.h"
#include "gamedata/stats/IParameter.h"
#include "gamedata/user/equipment/IHasEquipmentParameters.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/equipment/UserWeapon.h"

namespace GameLogic {

// The hero's stat provider: the unit's master rows, the player's unit row, the worn pieces
// (the unit's default piece in every slot the loadout leaves empty), the weapon type's speed
// and range, the passive effects of the unit and of the pieces, and the item buff.
//
// Hit points and attack are rounded to whole numbers with ties to the even neighbour; attack
// speed and range are single-precision; effect rates are summed as integers and turned into
// fractions only at the end.
class UnitParameter final : public IParameter {
public:
    // With the run's equipment row as the loadout.
    explicit UnitParameter(int32_t unitId);
    // With the given loadout (the menus preview a Myset this way).
    UnitParameter(int32_t unitId, const IHasEquipmentParameters& equipmentParameters);

    // Runs the unit step and the equipment step again.
    void Initialize(int32_t unitId, const IHasEquipmentParameters& equipmentParameters);

    int32_t GetId() const override;
    // Sets the player's unit level (kept within 1 .. its maximum) and takes that level's row.
    void SetLevel(int32_t level) override;
    int32_t GetLevel() const override;
    bool IsLevelMax() const override { return m_isLevelMax; }
    int32_t GetLevel(double exp) const override;
    void SetExp(double exp) override;
    double GetExp() const override;
    void SetNeedExp(int32_t level) override;
    double GetNeedExp() const override;
    double GetLevelMaxNeedExp() const override;

    // No piece: the slot's default piece.
    void SetEquipment(EquipmentSlot slot, std::shared_ptr<IUserEquipment> equipment) override;
    std::shared_ptr<IUserEquipment> GetEquipment(EquipmentSlot slot) const override;
    bool IsEquipment(const IUserEquipment* equipment) const override;
    EquipmentSlot WhereEquippingFinger(const IUserEquipment& equipment) const override;

    std::string GetResourceKey() const override;
    std::string GetName() const override;
    std::string GetDescription() const override;

    double GetMaxLife() const override;
    double GetAttack() const override;
    float GetAttackSpeed() const override;
    std::string GetAttackSpeedString() const override { return DisplayText(GetAttackSpeed()); }
    double GetDamagePerSecond() const override { return GetAttack() * GetAttackSpeed(); }
    float GetAttackRange() const override;
    std::string GetAttackRangeString() const override { return DisplayText(GetAttackRange()); }
    float GetMoveSpeed() const override;
    // The weapon's element, and the body piece's.
    const IAttribute* GetAttackAttribute() const override;
    const IAttribute* GetDefenseAttribute() const override;
    double GetDropCoin() const override { return 0.0; }
    double GetDropExp() const override { return 0.0; }
    double GetCleaveDamagePercent() const override { return m_cleaveDamagePercent; }

    bool HaveSkillEffect(const UserEffectSearchData& search) const override;
    double GetSkillEffectRate(const UserEffectSearchData& search, bool permyriad) const override;
    void GetSkillEffectRates(std::span<const UserEffectSearchData> searches, std::span<double> rates) const override;
    // A new one whenever the pieces are gathered, while the effects index answers the searches.
    uint64_t EffectsStamp() const override {
        RefreshPieces();
        return m_passivesUsable ? m_effectsStamp : 0;
    }
    double GetSelfSkillEffectRate(EffectDefs::EffectType effectType, const IEffectCharacter& character) const override;
    const std::vector<UserUnitDefs::ActiveSkill>* GetActiveSkills() const override;

    GameLogic::ProjectileId GetRangedProjectileId() const override { return GameLogic::ProjectileId::NONE; }
    AiBehaviourType GetMeleeAiBehaviourType() const override { return AiBehaviourType::HeroMelee; }
    AiBehaviourType GetRangeAiBehaviourType() const override { return AiBehaviourType::HeroRanged; }

    // Which main character the unit belongs to.
    int32_t GetGroupId() const;
    // The player's unit experience, the running total.
    double GetTotalExp() const;

    // The item whose boost multiplies attack and attack speed.
    static constexpr int32_t ATTACK_BUFF_ITEM_ID = 10;

private:
    void InitializeUnitId(int32_t unitId);
    void InitializeEquipmentParameters(int32_t unitId, const IHasEquipmentParameters& equipmentParameters);
    // Stores the piece (or the default one) and, for the weapon, takes its type's speed and
    // range; the rates are recomputed by the caller.
    void StoreEquipment(EquipmentSlot slot, std::shared_ptr<IUserEquipment> equipment);
    void RecomputeRates();
    // The boost of the attack item in force, 1 without one.
    static float ItemBuffRate();
    // What the combat rules read from the pieces several times per hit, gathered in one pass
    // and gathered again after an equipment or level change, or once some row's enchant fields
    // or value may have changed (UserEquipmentRow::Revision).
    void RefreshPieces() const {
        if (!m_piecesRefreshed || m_piecesRevision != UserEquipmentRow::Revision()) GatherPieces();
    }
    void GatherPieces() const;
    // The unit's and the pieces' passive effects by type; null when the searches must ask each
    // source.
    const PassiveEffectIndex* Passives() const;

    float m_attackSpeed = 0.0f;
    float m_attackRange = 0.0f;
    double m_maxLifeRate = 0.0;
    double m_weaponAttackRate = 0.0;
    double m_attackSpeedRate = 0.0;
    float m_attackRangeRate = 0.0f;
    const double m_cleaveDamagePercent = 0.2;
    double m_nextLevelExp = 0.0;
    bool m_isLevelMax = false;
    std::vector<UserEffect> m_unitEffects;
    std::shared_ptr<const UnitDefs::Data> m_unitData;
    std::shared_ptr<UserUnitDefs::Data> m_userUnitData;
    std::shared_ptr<const UnitLevelStatusDefs::Data> m_levelData;
    int32_t m_unitId = 0;
    // By slot value; a slot without a piece holds null.
    std::array<std::shared_ptr<IUserEquipment>, 10> m_equipment;
    std::optional<CharacterInitialEquipment> m_initialEquipment;
    // The weapon slot's piece as a weapon row, or null; held by m_equipment.
    const UserWeaponDefs::Data* m_weaponRow = nullptr;
    mutable PassiveEffectIndex m_passives;
    mutable bool m_passivesUsable = false;
    // The level's hit points plus the values of the pieces other than the weapon, added in slot
    // order, when every such piece is a row.
    mutable std::optional<double> m_baseLife;
    // GetMaxLife of m_baseLife at m_maxLifeKeptRate, while m_maxLifeKept.
    mutable double m_maxLife = 0.0;
    mutable double m_maxLifeKeptRate = 0.0;
    mutable bool m_maxLifeKept = false;
    mutable bool m_piecesRefreshed = false;
    // UserEquipmentRow::Revision when the pieces were last gathered.
    mutable uint64_t m_piecesRevision = 0;
    // GetSelfSkillEffectRate of an effect type whose situations are only hit points, at the hit
    // points in whole percent it was worked out for (the only thing its conditions read), by
    // effect type; forgotten whenever the pieces are gathered.
    struct SelfRateKept {
        bool kept = false;
        int32_t hpPercent = 0;
        double rate = 0.0;
    };
    static constexpr std::size_t SELF_RATE_TYPES = 32;
    mutable std::array<SelfRateKept, SELF_RATE_TYPES> m_selfRates{};
    // EffectsStamp of the last gathering, drawn from one count over every stat provider.
    mutable uint64_t m_effectsStamp = 0;
};

} // namespace GameLogic
