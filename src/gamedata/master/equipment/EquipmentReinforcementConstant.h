#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "platform/Decimal.h"
#include "gamedata/master/equipment/ArmorEnums.h"
#include "gamedata/master/KindInformation.h"

namespace GameLogic {

// The coin cost constants of equipment reinforcement, by kind, armour type and rarity.
struct EquipmentReinforcementConstantDefs {
    struct Data {
        int32_t Id = 0;
        // Weapon or Armor.
        KindInformation::Kind Kind{};
        // None for weapons.
        ArmorEnums::Type ArmorType{};
        int32_t Rarity = 0;
        // Coin cost base of one reinforcement level.
        int32_t BasicCoin = 0;
        // Ten-thousandths.
        double Coefficient = 0.0;

        // The composite key; equal when every field is equal.
        struct UniqueKey {
            int32_t Kind = 0;
            int32_t ArmorType = 0;
            int32_t Rarity = 0;

            UniqueKey() = default;
            UniqueKey(int32_t iKind, int32_t iArmorType, int32_t iRarity)
                : Kind(iKind), ArmorType(iArmorType), Rarity(iRarity) {}
            bool operator==(const UniqueKey&) const = default;
            bool Equals(const UniqueKey& other) const { return *this == other; }
            int32_t GetHashCode() const { return Kind ^ ArmorType ^ Rarity; }
        };

        UniqueKey GetPrimaryKey() const {
            return UniqueKey(static_cast<int32_t>(Kind), static_cast<int32_t>(ArmorType), Rarity);
        }
        // Coefficient as a decimal (15 significant digits) divided by 10000; nothing when it is
        // not a finite number a decimal can hold.
        std::optional<platform::Decimal> GetCoefficient() const;
    };
};

BOOST_DESCRIBE_STRUCT(EquipmentReinforcementConstantDefs::Data, (),
                      (Id, Kind, ArmorType, Rarity, BasicCoin, Coefficient))
BOOST_DESCRIBE_STRUCT(EquipmentReinforcementConstantDefs::Data::UniqueKey, (), (Kind, ArmorType, Rarity))

class EquipmentReinforcementConstant final
    : public EquipmentReinforcementConstantDefs,
      public AbstractMaster<EquipmentReinforcementConstant, EquipmentReinforcementConstantDefs::Data,
                            EquipmentReinforcementConstantDefs::Data::UniqueKey> {
public:
    static constexpr std::string_view CLASS_NAME = "EquipmentReinforcementConstant";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::EquipmentReinforcementConstant,
                             GameLogic::EquipmentReinforcementConstantDefs::Data,
                             GameLogic::EquipmentReinforcementConstantDefs::Data::UniqueKey);
