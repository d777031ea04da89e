/*
 * Holds the rarities a drop can have, each with its weight, several rows to a group.
 * DungeonDropRarity supplies the group id for a floor, GetDatas returns that group's rows, and
 * IHaveWeight exposes their weights without the concrete row type.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "foundation/collections/IHaveWeight.h"

namespace GameLogic {

// The weighted rarities of each rarity group.
struct DungeonDropRarityGroupDefs {
    struct Data : public IHaveWeight {
        int32_t Id = 0;
        int32_t GroupId = 0;
        int32_t Rarity = 0;
        int32_t Weight = 0;

        // The row's own Id is the key because GroupId repeats within a group.
        int32_t GetPrimaryKey() const { return Id; }
        int32_t GetWeight() const override { return Weight; }
    };
};

// A field left out of this list is invisible to code that reads rows through Boost.Describe.
BOOST_DESCRIBE_STRUCT(DungeonDropRarityGroupDefs::Data, (), (Id, GroupId, Rarity, Weight))

class DungeonDropRarityGroup final
    : public DungeonDropRarityGroupDefs,
      public AbstractMaster<DungeonDropRarityGroup, DungeonDropRarityGroupDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "DungeonDropRarityGroup";

    // A new list of the group's rows, in table order.
    RowList GetDatas(int32_t groupId) const;
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::DungeonDropRarityGroup, GameLogic::DungeonDropRarityGroupDefs::Data, int32_t);
