#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "gamedata/master/dungeon/IDropEnemyGroup.h"

namespace GameLogic {

// The bosses of each boss group, with their drop groups.
struct BossGroupDefs {
    struct Data : public IDropEnemyGroup {
        int32_t Id = 0;
        // The boss's order in its group; a band's bosses go by ascending No.
        int32_t No = 0;
        int32_t GroupId = 0;
        int32_t BossId = 0;
        int32_t DropEquipmentGroupId = 0;

        // The composite key; equal when every field is equal.
        struct UniqueKey {
            int32_t GroupId = 0;
            int32_t BossId = 0;

            UniqueKey() = default;
            UniqueKey(int32_t iGroupId, int32_t iBossId) : GroupId(iGroupId), BossId(iBossId) {}
            bool operator==(const UniqueKey&) const = default;
            bool Equals(const UniqueKey& other) const { return *this == other; }
            int32_t GetHashCode() const { return GroupId ^ BossId; }
        };

        UniqueKey GetPrimaryKey() const { return UniqueKey(GroupId, BossId); }
        EnemyType GetEnemyType() const override { return EnemyType::Boss; }
        int32_t GetEnemyGroupId() const override { return GroupId; }
        int32_t GetEnemyId() const override { return BossId; }
        int32_t GetDropEquipmentGroupId() const override { return DropEquipmentGroupId; }
    };
};

BOOST_DESCRIBE_STRUCT(BossGroupDefs::Data, (), (Id, No, GroupId, BossId, DropEquipmentGroupId))
BOOST_DESCRIBE_STRUCT(BossGroupDefs::Data::UniqueKey, (), (GroupId, BossId))

class BossGroup final : public BossGroupDefs,
                        public AbstractMaster<BossGroup, BossGroupDefs::Data, BossGroupDefs::Data::UniqueKey> {
public:
    static constexpr std::string_view CLASS_NAME = "BossGroup";

    using AbstractTable::GetList;
    // A new list of the rows with that GroupId, in table order.
    RowList GetList(int32_t groupId) const;
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::BossGroup, GameLogic::BossGroupDefs::Data,
                             GameLogic::BossGroupDefs::Data::UniqueKey);
