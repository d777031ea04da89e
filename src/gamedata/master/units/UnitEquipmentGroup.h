#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// Which units may equip which equipment groups; the key is (GroupId, UnitId).
struct UnitEquipmentGroupDefs {
    struct Data {
        int32_t Id = 0;
        // An equipment group (UnitEquipmentGroupId of weapons and armour).
        int32_t GroupId = 0;
        int32_t UnitId = 0;

        std::pair<int32_t, int32_t> GetPrimaryKey() const { return {GroupId, UnitId}; }
    };
};

BOOST_DESCRIBE_STRUCT(UnitEquipmentGroupDefs::Data, (), (Id, GroupId, UnitId))

class UnitEquipmentGroup final
    : public UnitEquipmentGroupDefs,
      public AbstractMaster<UnitEquipmentGroup, UnitEquipmentGroupDefs::Data, std::pair<int32_t, int32_t>> {
public:
    static constexpr std::string_view CLASS_NAME = "UnitEquipmentGroup";
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::UnitEquipmentGroup, GameLogic::UnitEquipmentGroupDefs::Data,
                             std::pair<int32_t, int32_t>);
