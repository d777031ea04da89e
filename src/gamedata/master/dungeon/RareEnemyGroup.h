/*
 * Links rare enemies to the groups they appear in, giving each a weight and an equipment drop
 * group. GetList collects a group's rows, and the composite key addresses a single one. Through
 * IHaveWeight a row can take part in a weighted choice, and through IDropEnemyGroup its drop group
 * can be read without knowing which table it came from.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "foundation/collections/IHaveWeight.h"
#include "gamedata/master/dungeon/IDropEnemyGroup.h"

namespace GameLogic {

// The weighted rare enemies of each group, with their drop groups.
struct RareEnemyGroupDefs {
    struct Data : public IHaveWeight, public IDropEnemyGroup {
        int32_t Id = 0;
        int32_t GroupId = 0;
        int32_t RareEnemyId = 0;
        // The equipment drop group of the rare enemy.
        int32_t DropEquipmentGroupId = 0;
        int32_t Weight = 0;

        // The composite key; equal when every field is equal.
        struct UniqueKey {
            int32_t GroupId = 0;
            int32_t RareEnemyId = 0;

            UniqueKey() = default;
            UniqueKey(int32_t iGroupId, int32_t iRareEnemyId) : GroupId(iGroupId), RareEnemyId(iRareEnemyId) {}
            bool operator==(const UniqueKey&) const = default;
            bool Equals(const UniqueKey& other) const { return *this == other; }
            // XOR ignores order, so (3, 5) and (5, 3) both hash to 6, and a pair of equal ids
            // hashes to 0; equality has to tell such keys apart.
            int32_t GetHashCode() const { return GroupId ^ RareEnemyId; }
        };

        // The key is the group and enemy pair, so Id plays no part in lookups by key.
        UniqueKey GetPrimaryKey() const { return UniqueKey(GroupId, RareEnemyId); }
        int32_t GetWeight() const override { return Weight; }
        // Fixed for this table; it tells a caller holding only an IDropEnemyGroup that GetEnemyId
        // is a RareEnemyId.
        EnemyType GetEnemyType() const override { return EnemyType::RareEnemy; }
        int32_t GetEnemyGroupId() const override { return GroupId; }
        int32_t GetEnemyId() const override { return RareEnemyId; }
        int32_t GetDropEquipmentGroupId() const override { return DropEquipmentGroupId; }
    };
};

// Weight and the drop group are listed here as plain fields; the getters above only forward them.
BOOST_DESCRIBE_STRUCT(RareEnemyGroupDefs::Data, (), (Id, GroupId, RareEnemyId, DropEquipmentGroupId, Weight))
BOOST_DESCRIBE_STRUCT(RareEnemyGroupDefs::Data::UniqueKey, (), (GroupId, RareEnemyId))

class RareEnemyGroup final
    : public RareEnemyGroupDefs,
      public AbstractMaster<RareEnemyGroup, RareEnemyGroupDefs::Data, RareEnemyGroupDefs::Data::UniqueKey> {
public:
    static constexpr std::string_view CLASS_NAME = "RareEnemyGroup";

    using AbstractTable::GetList;
    // A new list of the rows with that GroupId, in table order.
    RowList GetList(int32_t groupId) const;
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::RareEnemyGroup, GameLogic::RareEnemyGroupDefs::Data,
                             GameLogic::RareEnemyGroupDefs::Data::UniqueKey);
