#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// A unit's built-in equipment, worn in every slot the player left empty.
struct UnitInitialMysetDefs {
    struct Data {
        int32_t Id = 0;
        int32_t UnitId = 0;
        int32_t WeaponId = 0;
        // Armour in the order Head, Body, Arm, Waist, Leg, Neck, right finger, left finger.
        int32_t ArmorId1 = 0;
        int32_t ArmorId2 = 0;
        int32_t ArmorId3 = 0;
        int32_t ArmorId4 = 0;
        int32_t ArmorId5 = 0;
        int32_t ArmorId6 = 0;
        int32_t ArmorId7 = 0;
        int32_t ArmorId8 = 0;

        int32_t GetPrimaryKey() const { return UnitId; }
    };
};

BOOST_DESCRIBE_STRUCT(UnitInitialMysetDefs::Data, (),
                      (Id, UnitId, WeaponId, ArmorId1, ArmorId2, ArmorId3, ArmorId4, ArmorId5, ArmorId6, ArmorId7,
                       ArmorId8))

class UnitInitialMyset final : public UnitInitialMysetDefs,
                               public AbstractMaster<UnitInitialMyset, UnitInitialMysetDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UnitInitialMyset";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::UnitInitialMyset, GameLogic::UnitInitialMysetDefs::Data, int32_t);
