#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/master/equipment/Armor.h"
#include "gamedata/master/equipment/Weapon.h"
#include "gamedata/user/equipment/IUniqueEquipment.h"
#include "gamedata/user/MasterRowCache.h"

namespace GameLogic {

// A weapon or armour piece described by value (a mission's reward piece, a present's
// equipment): its kind, master id, rarity and element, and the master row's answers. The master
// is the weapon row of EquipmentId for kind 6, else the armour row; without it the answers are
// neutral (no name, value 0, no category, not equipable).
class UniqueEquipment : public IUniqueEquipment {
public:
    int32_t Kind = 0;
    int32_t EquipmentId = 0;
    int32_t Rarity = 0;
    // An AttributeType value.
    int32_t Attribute = 0;

    std::string GetDescription() const override;
    int32_t GetRarity() const override { return Rarity; }
    int32_t GetAttribute() const override { return Attribute; }

    std::string GetName() const override;
    // The master's base value (attack or defence before the level curve).
    double GetValue() const override;
    std::string GetResourcePath() const override;
    KindInformation::Kind GetKind() const override { return static_cast<KindInformation::Kind>(Kind); }
    int32_t GetEquipmentId() const override { return EquipmentId; }
    EquipmentCategory GetEquipmentCategory() const override;
    ArmorEnums::Type GetArmorType() const override;
    bool IsEquipable(int32_t unitId) const override;
    bool IsFinger() const override;
    std::string GetTypeIconName() const override;

    // The master row, null when missing.
    const IEquipment* GetMaster() const;

protected:
    UniqueEquipment() = default;
    UniqueEquipment(const UniqueEquipment&) = default;
    UniqueEquipment& operator=(const UniqueEquipment&) = default;

private:
    MasterRowCache<Weapon> m_weapon;
    MasterRowCache<Armor> m_armor;
};

} // namespace GameLogic
