#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "foundation/collections/IHaveWeight.h"
#include "gamedata/master/KindInformation.h"

namespace GameLogic {

// The weighted equipment candidates of each drop group.
struct DropEquipmentGroupDefs {
    struct Data : public IHaveWeight {
        int32_t Id = 0;
        int32_t GroupId = 0;
        // Weapon or Armor.
        KindInformation::Kind Kind{};
        int32_t EquipmentId = 0;
        // The lowest rolled rarity at which the candidate can drop.
        int32_t Rarity = 0;
        int32_t Weight = 0;

        int32_t GetPrimaryKey() const { return Id; }
        int32_t GetWeight() const override { return Weight; }
    };
};

BOOST_DESCRIBE_STRUCT(DropEquipmentGroupDefs::Data, (), (Id, GroupId, Kind, EquipmentId, Rarity, Weight))

class DropEquipmentGroup final : public DropEquipmentGroupDefs,
                                 public AbstractMaster<DropEquipmentGroup, DropEquipmentGroupDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "DropEquipmentGroup";

    // A new list of the group's rows whose Rarity is at most the rarity, in table order.
    RowList GetDatas(int32_t groupId, int32_t rarity) const;
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::DropEquipmentGroup, GameLogic::DropEquipmentGroupDefs::Data, int32_t);
