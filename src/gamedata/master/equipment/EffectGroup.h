#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// The effects of each effect group, in table order.
struct EffectGroupDefs {
    struct Data {
        int32_t Id = 0;
        int32_t GroupId = 0;
        int32_t EffectId = 0;

        int32_t GetPrimaryKey() const { return Id; }
    };
};

BOOST_DESCRIBE_STRUCT(EffectGroupDefs::Data, (), (Id, GroupId, EffectId))

class EffectGroup final : public EffectGroupDefs, public AbstractMaster<EffectGroup, EffectGroupDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "EffectGroup";

    using AbstractTable::GetList;
    // A new list of the rows with that GroupId, in table order.
    RowList GetList(int32_t groupId) const;
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::EffectGroup, GameLogic::EffectGroupDefs::Data, int32_t);
