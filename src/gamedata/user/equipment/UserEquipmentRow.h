#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/AttributeType.h"
#include "gamedata/StorageType.h"
#include "gamedata/effect/UserEffectGroup.h"
#include "gamedata/user/equipment/IUserEquipment.h"

namespace GameLogic {

// The fields and answers that the weapon and armour rows share; each row adds its master id
// (and so its JSON field list) and its master lookup.
class UserEquipmentRow : public IUserEquipment {
public:
    static constexpr int32_t ENCHANT_SLOT_COUNT = 4;
    // The JSON fields of the key, read on their own from a row that cannot be read whole.
    static constexpr std::array<std::string_view, 1> KEY_FIELDS{"DropCount"};

    int32_t Id = 0;
    // The serial number, counted per family; the primary key. 0 is no piece.
    int32_t DropCount = 0;
    GameLogic::StorageType StorageType{};
    bool IsFavorite = false;
    // (The master id of the concrete row sits here in the JSON form.)
    int32_t Rarity = 0;
    int32_t Level = 0;
    // Always recomputed from the master, the level and the rarity.
    double LevelUpValue = 0.0;
    AttributeType Attribute = AttributeType::None;
    // Carried for the server; no rule of the client reads it.
    int32_t IsDisabled = 0;
    int32_t EnchantSkillId1 = 0;
    int32_t EnchantSkillId2 = 0;
    int32_t EnchantSkillId3 = 0;
    int32_t EnchantSkillId4 = 0;
    // Subtracted from every effect rate of the slot's enchant skill, in ten-thousandths.
    int32_t EnchantSkillRate1 = 0;
    int32_t EnchantSkillRate2 = 0;
    int32_t EnchantSkillRate3 = 0;
    int32_t EnchantSkillRate4 = 0;
    std::string CreatedAt;

    int32_t GetPrimaryKey() const { return DropCount; }

    int32_t GetDropCount() const override { return DropCount; }
    int32_t GetRarity() const override { return Rarity; }
    int32_t GetLevel() const override { return Level; }
    void SetLevel(int32_t level) override;
    bool GetIsFavorite() const override { return IsFavorite; }
    void SetIsFavorite(bool favorite) override { IsFavorite = favorite; }
    bool IsValidMaster() const override { return GetMaster() != nullptr; }
    const IAttribute* GetAttribute() const override;
    void ResetEnchantSkill(int32_t slotId) override;
    void SetEnchantSkill(int32_t slotId, int32_t enchantSkillId, int32_t enchantSkillRate) override;
    std::vector<int32_t> GetHaveEnchantSkillIdList() const override;
    std::vector<int32_t> GetHaveEnchantSkillRateList() const override;
    std::string GetHaveEnchantSkillText() const override;
    std::string GetParameterText() const override;
    int64_t GetCreatedAt() const override;

    // "装備無し" without a master row.
    std::string GetName() const override;
    double GetValue() const override { return LevelUpValue; }
    // Without a master row: no path, no category, not equipable, no icon.
    std::string GetResourcePath() const override;
    bool IsEquipable(int32_t unitId) const override;
    std::string GetTypeIconName() const override;

    // True when any enchant skill of the piece has a matching passive effect.
    bool HaveEffect(const UserEffectSearchData& search) const override;
    // The sum over the enchant skills, in slot order.
    int32_t GetEffectRate(const UserEffectSearchData& search) const override;
    // The effect groups of the filled slots in slot order, built on first use and again after
    // an enchant field changed (by the setters or a merge).
    const std::vector<UserEffectGroup>& GetEffectGroups() const;

    bool TransforStorage(GameLogic::StorageType type) override;
    GameLogic::StorageType GetStorageType() const override { return StorageType; }

    // (enchant skill id, rate) of slot 1 to 4; (0, 0) for any other slot.
    std::pair<int32_t, int32_t> GetEnchantSkill(int32_t slotId) const;

    // The value at the level and rarity: the rarity factor x the master's base value x the
    // level curve, floored; 0 without a master row.
    void CalcLevelUpValue();
    // The JSON reader's after-read step (a merge overwriting a held row runs it too).
    void OnAfterDeserialize() { CalcLevelUpValue(); }

    // Moves on whenever the enchant fields or the value of some row may have changed (their
    // setters, a level change, a read or merge), so that what was gathered from pieces knows
    // when to look again.
    static uint64_t Revision() { return s_revision.load(std::memory_order_relaxed); }

    static constexpr const char* NO_EQUIPMENT_NAME = "装備無し";

protected:
    UserEquipmentRow() = default;
    UserEquipmentRow(int32_t rarity, int32_t level) : Rarity(rarity), Level(level) {}
    UserEquipmentRow(const UserEquipmentRow&) = default;
    UserEquipmentRow& operator=(const UserEquipmentRow&) = default;

    // The word before the value in the parameter text (attack or defence).
    virtual const char* ValueLabel() const = 0;

private:
    using EnchantFields = std::array<int32_t, 2 * ENCHANT_SLOT_COUNT>;
    EnchantFields CurrentEnchants() const;
    int32_t* EnchantIdField(int32_t slotId);
    int32_t* EnchantRateField(int32_t slotId);

    // Caches, never in JSON; each remembers what it was built from.
    mutable const IAttribute* m_attribute = nullptr;
    mutable AttributeType m_attributeFor = AttributeType::None;
    mutable std::vector<UserEffectGroup> m_effectGroups;
    mutable EnchantFields m_effectGroupsFor{};
    // The union of the groups' passive type masks.
    mutable uint64_t m_effectTypeMask = 0;
    mutable bool m_effectGroupsBuilt = false;

    static inline std::atomic<uint64_t> s_revision{1};
    static void MayHaveChanged() { s_revision.fetch_add(1, std::memory_order_relaxed); }
};

} // namespace GameLogic
