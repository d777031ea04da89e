/*
 * Holds what owned equipment rows share: the value derived from level and rarity, the four enchant
 * slots, and the effects those enchants give. The concrete row supplies GetMaster, from which the
 * value, name and other master answers come. Effect searches run on groups built lazily from the
 * enchant fields and rebuilt when those fields differ from the copy taken at the last build. Code
 * that changes the level should use SetLevel, since writing Level alone leaves LevelUpValue stale.
 */
#include "gamedata/user/equipment/UserEquipmentRow.h"

#include <cstdio>

#include "app/config/ConfigLevelUpValue.h"
#include "foundation/formatting/ParseUtil.h"
#include "gamedata/attribute/AttributeFactory.h"
#include "gamedata/effect/EffectSum.h"

namespace GameLogic {

void UserEquipmentRow::SetLevel(int32_t level) {
    Level = level;
    CalcLevelUpValue();
}

void UserEquipmentRow::CalcLevelUpValue() {
    // Without a master row there is no base value to scale, so the value becomes 0.
    const IEquipment* master = GetMaster();
    LevelUpValue = master ? App::ConfigLevelUpValue::GetLevelUpValue(master->GetValue(), Level, Rarity) : 0.0;
    // Every read and merge ends here, so this also covers enchant fields read or overwritten.
    MayHaveChanged();
}

int32_t* UserEquipmentRow::EnchantIdField(int32_t slotId) {
    switch (slotId) {
    case 1: return &EnchantSkillId1;
    case 2: return &EnchantSkillId2;
    case 3: return &EnchantSkillId3;
    case 4: return &EnchantSkillId4;
    default: return nullptr;
    }
}

// Accepts the same slot numbers as EnchantIdField. Callers rely on that: they check the id pointer
// for null and then dereference the rate pointer unchecked.
int32_t* UserEquipmentRow::EnchantRateField(int32_t slotId) {
    switch (slotId) {
    case 1: return &EnchantSkillRate1;
    case 2: return &EnchantSkillRate2;
    case 3: return &EnchantSkillRate3;
    case 4: return &EnchantSkillRate4;
    default: return nullptr;
    }
}

void UserEquipmentRow::ResetEnchantSkill(int32_t slotId) {
    if (slotId == 0) {
        for (int32_t slot = 1; slot <= ENCHANT_SLOT_COUNT; ++slot) {
            *EnchantIdField(slot) = 0;
            *EnchantRateField(slot) = 0;
        }
    } else if (int32_t* id = EnchantIdField(slotId)) {
        *id = 0;
        *EnchantRateField(slotId) = 0;
    }
    // Reached for any slotId; one outside 0 to 4 changes no enchant but still forces the groups to
    // be rebuilt.
    m_effectGroupsBuilt = false;
    MayHaveChanged();
}

void UserEquipmentRow::SetEnchantSkill(int32_t slotId, int32_t enchantSkillId, int32_t enchantSkillRate) {
    if (int32_t* id = EnchantIdField(slotId)) {
        *id = enchantSkillId;
        *EnchantRateField(slotId) = enchantSkillRate;
    }
    m_effectGroupsBuilt = false;
    MayHaveChanged();
}

// The order, four ids and then four rates, must match the indexes compared in GetEffectGroups.
UserEquipmentRow::EnchantFields UserEquipmentRow::CurrentEnchants() const {
    return {EnchantSkillId1,   EnchantSkillId2,   EnchantSkillId3,   EnchantSkillId4,
            EnchantSkillRate1, EnchantSkillRate2, EnchantSkillRate3, EnchantSkillRate4};
}

const std::vector<UserEffectGroup>& UserEquipmentRow::GetEffectGroups() const {
    // Field by field: the combat rules validate every equipped piece several times per hit, and
    // a library compare of the whole array costs more than the search it guards.
    const EnchantFields& f = m_effectGroupsFor;
    // Comparing the fields themselves catches writes that bypass the setters. The built flag is
    // still needed, as a row with no enchants could otherwise match a copy that was never filled.
    const bool current = m_effectGroupsBuilt && f[0] == EnchantSkillId1 && f[1] == EnchantSkillId2 &&
                         f[2] == EnchantSkillId3 && f[3] == EnchantSkillId4 && f[4] == EnchantSkillRate1 &&
                         f[5] == EnchantSkillRate2 && f[6] == EnchantSkillRate3 && f[7] == EnchantSkillRate4;
    if (!current) {
        m_effectGroups.clear();
        m_effectTypeMask = 0;
        for (int32_t slot = 1; slot <= ENCHANT_SLOT_COUNT; ++slot) {
            const auto [id, rate] = GetEnchantSkill(slot);
            // An id of 0 marks an empty slot, whatever its rate. Filled slots add their passive
            // types to the mask, which lets searches skip the groups.
            if (id != 0) {
                m_effectGroups.emplace_back(id, rate);
                m_effectTypeMask |= m_effectGroups.back().PassiveTypeMask();
            }
        }
        m_effectGroupsFor = CurrentEnchants();
        m_effectGroupsBuilt = true;
    }
    // This refers to the cached vector itself, so a later rebuild replaces the contents a caller
    // sees.
    return m_effectGroups;
}

bool UserEquipmentRow::HaveEffect(const UserEffectSearchData& search) const {
    const auto& groups = GetEffectGroups();
    // GetEffectGroups has to run before this test, because it also refreshes the mask. A clear bit
    // means no group has the searched type, so the loop can be skipped.
    if (!(m_effectTypeMask & UserEffect::TypeBit(search.GetEffectType()))) return false;
    for (const UserEffectGroup& group : groups) {
        if (group.HaveEffect(search)) {
            return true;
        }
    }
    return false;
}

int32_t UserEquipmentRow::GetEffectRate(const UserEffectSearchData& search) const {
    const auto& groups = GetEffectGroups();
    if (!(m_effectTypeMask & UserEffect::TypeBit(search.GetEffectType()))) return 0;
    EffectSum sum;
    for (const UserEffectGroup& group : groups) {
        // Every group contributes, unlike HaveEffect, which stops at the first match.
        sum.Add(group.GetEffectRate(search));
    }
    return sum.Total();
}

std::string UserEquipmentRow::GetHaveEnchantSkillText() const {
    std::string text;
    bool first = true;
    for (const UserEffectGroup& group : GetEffectGroups()) {
        for (const std::string& line : group.GetEffectText()) {
            // A flag is used rather than testing for empty text, so an empty first line still gets
            // its line feed.
            if (!first) text += '\n';
            text += line;
            first = false;
        }
    }
    return text;
}

const IAttribute* UserEquipmentRow::GetAttribute() const {
    // Looked up again when Attribute no longer equals the value the pointer was fetched for, so a
    // direct write to the field is noticed. A null result is not kept as an answer; the next call
    // asks the factory again.
    if (!m_attribute || m_attributeFor != Attribute) {
        m_attribute = AttributeFactory::Create(Attribute);
        m_attributeFor = Attribute;
    }
    return m_attribute;
}

std::pair<int32_t, int32_t> UserEquipmentRow::GetEnchantSkill(int32_t slotId) const {
    // The cast gives this const method the use of the field lookups, and nothing is written
    // through it. An unknown slot reads as an empty one.
    auto* self = const_cast<UserEquipmentRow*>(this);
    if (const int32_t* id = self->EnchantIdField(slotId)) {
        return {*id, *self->EnchantRateField(slotId)};
    }
    return {0, 0};
}

std::vector<int32_t> UserEquipmentRow::GetHaveEnchantSkillIdList() const {
    std::vector<int32_t> out;
    for (int32_t slot = 1; slot <= ENCHANT_SLOT_COUNT; ++slot) {
        const auto [id, rate] = GetEnchantSkill(slot);
        if (id != 0) out.push_back(id);
    }
    return out;
}

std::vector<int32_t> UserEquipmentRow::GetHaveEnchantSkillRateList() const {
    std::vector<int32_t> out;
    for (int32_t slot = 1; slot <= ENCHANT_SLOT_COUNT; ++slot) {
        const auto [id, rate] = GetEnchantSkill(slot);
        // Filtered by id, not by rate, so this list stays parallel to the id list: ids 7, 0, 9, 0
        // with rates 50, 20, 0, 0 give 7, 9 and 50, 0.
        if (id != 0) out.push_back(rate);
    }
    return out;
}

std::string UserEquipmentRow::GetParameterText() const {
    // The value is floored, so it prints as an integer.
    char value[400];
    // The largest double prints 309 digits in this format, so the buffer has room for any finite
    // value.
    std::snprintf(value, sizeof value, "%.0f", LevelUpValue);
    return "レア度 " + std::to_string(Rarity) + "\nLv." + std::to_string(Level) + "\n" + ValueLabel() + " " + value;
}

int64_t UserEquipmentRow::GetCreatedAt() const { return ParseUtil::TryParseDateTime(CreatedAt).value_or(0); }

std::string UserEquipmentRow::GetName() const {
    const IEquipment* master = GetMaster();
    return master ? master->GetName() : NO_EQUIPMENT_NAME;
}

std::string UserEquipmentRow::GetResourcePath() const {
    const IEquipment* master = GetMaster();
    return master ? master->GetResourcePath() : std::string();
}

bool UserEquipmentRow::IsEquipable(int32_t unitId) const {
    const IEquipment* master = GetMaster();
    return master && master->IsEquipable(unitId);
}

std::string UserEquipmentRow::GetTypeIconName() const {
    const IEquipment* master = GetMaster();
    return master ? master->GetTypeIconName() : std::string();
}

// Only the storage field changes, and the answer is true even when the piece was already there.
bool UserEquipmentRow::TransforStorage(GameLogic::StorageType type) {
    StorageType = type;
    return true;
}

} // namespace GameLogic
