#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// Which rarity weights a dungeon's drops use from which floor on.
struct DungeonDropRarityDefs {
    struct Data {
        int32_t Id = 0;
        int32_t DungeonId = 0;
        // The first floor from which the row applies.
        int32_t Hierarchy = 0;
        // The rarity-weight group in force from that floor.
        int32_t DropRarityGroupId = 0;

        int32_t GetPrimaryKey() const { return Id; }
    };
};

BOOST_DESCRIBE_STRUCT(DungeonDropRarityDefs::Data, (), (Id, DungeonId, Hierarchy, DropRarityGroupId))

class DungeonDropRarity final : public DungeonDropRarityDefs,
                                public AbstractMaster<DungeonDropRarity, DungeonDropRarityDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "DungeonDropRarity";

    using AbstractTable::GetData;
    // Of the dungeon's rows with Hierarchy at most the floor, the one with the greatest Hierarchy
    // (the last in table order among equals); null when none.
    RowPtr GetData(int32_t dungeonId, int32_t floor) const;
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::DungeonDropRarity, GameLogic::DungeonDropRarityDefs::Data, int32_t);
