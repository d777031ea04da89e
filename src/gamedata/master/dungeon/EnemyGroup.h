#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"
#include "foundation/collections/IHaveWeight.h"

namespace GameLogic {

// The weighted minions of each enemy group.
struct EnemyGroupDefs {
    struct Data : public IHaveWeight {
        int32_t Id = 0;
        int32_t GroupId = 0;
        int32_t EnemyId = 0;
        int32_t Weight = 0;

        int32_t GetPrimaryKey() const { return Id; }
        int32_t GetWeight() const override { return Weight; }
    };
};

BOOST_DESCRIBE_STRUCT(EnemyGroupDefs::Data, (), (Id, GroupId, EnemyId, Weight))

class EnemyGroup final : public EnemyGroupDefs, public AbstractMaster<EnemyGroup, EnemyGroupDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "EnemyGroup";

    using AbstractTable::GetList;
    // A new list of the rows with that GroupId, in table order.
    RowList GetList(int32_t groupId) const;
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::EnemyGroup, GameLogic::EnemyGroupDefs::Data, int32_t);
