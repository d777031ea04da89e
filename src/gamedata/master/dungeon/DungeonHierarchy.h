#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// The floor bands of the dungeons.
struct DungeonHierarchyDefs {
    struct Data {
        int32_t Id = 0;
        int32_t DungeonId = 0;
        // The band, 1 to the last; loop l uses band ((l - 1) mod last) + 1.
        int32_t No = 0;
        int32_t EnemyGroupId1 = 0;
        int32_t EnemyGroupId2 = 0;
        int32_t EnemyGroupRate1 = 0;
        int32_t EnemyGroupRate2 = 0;
        int32_t BossGroupId = 0;
        int32_t RareEnemyGroupId = 0;
        // The room layout.
        int32_t BgId = 0;
        int32_t BgmId = 0;

        // The composite key; equal when every field is equal.
        struct UniqueKey {
            int32_t DungeonId = 0;
            int32_t No = 0;

            UniqueKey() = default;
            UniqueKey(int32_t iDungeonId, int32_t iNo) : DungeonId(iDungeonId), No(iNo) {}
            bool operator==(const UniqueKey&) const = default;
            bool Equals(const UniqueKey& other) const { return *this == other; }
            int32_t GetHashCode() const { return DungeonId ^ No; }
        };

        UniqueKey GetPrimaryKey() const { return UniqueKey(DungeonId, No); }
        // "Layout{BgId}_1" with BgId written with at least three digits.
        std::string GetLayoutName() const;
    };
};

BOOST_DESCRIBE_STRUCT(DungeonHierarchyDefs::Data, (),
                      (Id, DungeonId, No, EnemyGroupId1, EnemyGroupId2, EnemyGroupRate1, EnemyGroupRate2, BossGroupId,
                       RareEnemyGroupId, BgId, BgmId))
BOOST_DESCRIBE_STRUCT(DungeonHierarchyDefs::Data::UniqueKey, (), (DungeonId, No))

class DungeonHierarchy final
    : public DungeonHierarchyDefs,
      public AbstractMaster<DungeonHierarchy, DungeonHierarchyDefs::Data, DungeonHierarchyDefs::Data::UniqueKey> {
public:
    static constexpr std::string_view CLASS_NAME = "DungeonHierarchy";

    using AbstractTable::GetList;
    // A new list of the dungeon's bands, in table order.
    RowList GetList(int32_t dungeonId) const;
    // The greatest band number of the dungeon; 0 when it has none.
    int32_t GetLastNo(int32_t dungeonId) const;
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::DungeonHierarchy, GameLogic::DungeonHierarchyDefs::Data,
                             GameLogic::DungeonHierarchyDefs::Data::UniqueKey);
