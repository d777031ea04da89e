#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/attribute/IAttribute.h"
#include "gamedata/effect/IUserEffect.h"
#include "gamedata/master/equipment/IEquipment.h"
#include "gamedata/user/items/IInventoryItem.h"

namespace GameLogic {

// An owned piece of equipment: a weapon or armour row of the player.
class IUserEquipment : public IEquipment, public IInventoryItem, public IUserEffect {
public:
    // The piece's serial number.
    virtual int32_t GetDropCount() const = 0;
    virtual int32_t GetRarity() const = 0;
    virtual int32_t GetLevel() const = 0;
    // Sets the level and recomputes the value.
    virtual void SetLevel(int32_t level) = 0;
    virtual bool GetIsFavorite() const = 0;
    virtual void SetIsFavorite(bool favorite) = 0;
    virtual bool IsValidMaster() const = 0;
    // The master row, null when missing.
    virtual const IEquipment* GetMaster() const = 0;
    // The shared element object of the piece's attribute.
    virtual const IAttribute* GetAttribute() const = 0;
    // Empties one enchant slot (1 to 4), or all four with 0.
    virtual void ResetEnchantSkill(int32_t slotId) = 0;
    virtual void SetEnchantSkill(int32_t slotId, int32_t enchantSkillId, int32_t enchantSkillRate) = 0;
    // The ids of the filled slots, and their reductions, in slot order.
    virtual std::vector<int32_t> GetHaveEnchantSkillIdList() const = 0;
    virtual std::vector<int32_t> GetHaveEnchantSkillRateList() const = 0;
    // The description lines of every enchant skill, slot by slot, joined by line feeds.
    virtual std::string GetHaveEnchantSkillText() const = 0;
    // Three lines: rarity, level and value.
    virtual std::string GetParameterText() const = 0;
    // Date-time ticks; the minimum date-time when the text does not parse.
    virtual int64_t GetCreatedAt() const = 0;
};

} // namespace GameLogic
