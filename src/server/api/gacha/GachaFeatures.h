/*
 * Holds the plain fields of a featured gacha piece and describes them to Boost.Describe, so that
 * generic code can walk them by name.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>

#include "gamedata/AttributeType.h"
#include "gamedata/master/KindInformation.h"

namespace Api::Gacha {

// One featured piece of a gacha lineup.
struct GachaFeatures {
    int32_t GachaEquipmentId = 0;
    int32_t Rarity = 0;
    // ShopLineup::OnAfterDeserialize keeps a piece only if this value, read as a number, lies
    // between 0 and 3.
    GameLogic::AttributeType Attribute = GameLogic::AttributeType::None;
    int32_t EnchantSkillId1 = 0;
    int32_t EnchantSkillId2 = 0;
    int32_t EnchantSkillId3 = 0;
    int32_t EnchantSkillId4 = 0;
    int32_t EnchantSkillRate1 = 0;
    int32_t EnchantSkillRate2 = 0;
    int32_t EnchantSkillRate3 = 0;
    int32_t EnchantSkillRate4 = 0;
    // Weapon or Armor.
    GameLogic::KindInformation::Kind Kind = GameLogic::KindInformation::Kind::Weapon;
    int32_t EquipmentId = 0;
};

// A member left out of this list is invisible to code that walks the description, so a new field
// has to be added here too.
BOOST_DESCRIBE_STRUCT(GachaFeatures, (),
                      (GachaEquipmentId, Rarity, Attribute, EnchantSkillId1, EnchantSkillId2, EnchantSkillId3,
                       EnchantSkillId4, EnchantSkillRate1, EnchantSkillRate2, EnchantSkillRate3, EnchantSkillRate4,
                       Kind, EquipmentId))

} // namespace Api::Gacha
