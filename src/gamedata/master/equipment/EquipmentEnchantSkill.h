#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "gamedata/master/KindInformation.h"

namespace GameLogic {

// The enchant slots of each piece of equipment at each rarity.
struct EquipmentEnchantSkillDefs {
    struct Data {
        int32_t Id = 0;
        KindInformation::Kind Kind{};
        int32_t EquipmentId = 0;
        int32_t Rarity = 0;
        // The enchant-skill group of each enchant slot; 0 means the slot has none.
        int32_t Slot1GroupId = 0;
        int32_t Slot2GroupId = 0;
        int32_t Slot3GroupId = 0;
        int32_t Slot4GroupId = 0;

        // The composite key; equal when every field is equal.
        struct UniqueKey {
            int32_t Kind = 0;
            int32_t EquipmentId = 0;
            int32_t Rarity = 0;

            UniqueKey() = default;
            UniqueKey(int32_t iKind, int32_t iEquipmentId, int32_t iRarity)
                : Kind(iKind), EquipmentId(iEquipmentId), Rarity(iRarity) {}
            bool operator==(const UniqueKey&) const = default;
            bool Equals(const UniqueKey& other) const { return *this == other; }
            int32_t GetHashCode() const { return EquipmentId ^ Rarity; }
        };

        UniqueKey GetPrimaryKey() const { return UniqueKey(static_cast<int32_t>(Kind), EquipmentId, Rarity); }
        // The group of slot 1 to 4; 0 for any other slot.
        int32_t GetGroupId(int32_t slot) const;
        // True when the slot's group has exactly one row and that row's enchant skill has fixed rates.
        bool IsUniqueEnchantSkill(int32_t slot) const;
    };
};

BOOST_DESCRIBE_STRUCT(EquipmentEnchantSkillDefs::Data, (),
                      (Id, Kind, EquipmentId, Rarity, Slot1GroupId, Slot2GroupId, Slot3GroupId, Slot4GroupId))
BOOST_DESCRIBE_STRUCT(EquipmentEnchantSkillDefs::Data::UniqueKey, (), (Kind, EquipmentId, Rarity))

class EquipmentEnchantSkill final : public EquipmentEnchantSkillDefs,
                                    public AbstractMaster<EquipmentEnchantSkill, EquipmentEnchantSkillDefs::Data,
                                                          EquipmentEnchantSkillDefs::Data::UniqueKey> {
public:
    static constexpr std::string_view CLASS_NAME = "EquipmentEnchantSkill";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::EquipmentEnchantSkill, GameLogic::EquipmentEnchantSkillDefs::Data,
                             GameLogic::EquipmentEnchantSkillDefs::Data::UniqueKey);
