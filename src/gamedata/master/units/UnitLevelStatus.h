#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractMaster.h"

namespace GameLogic {

// The level curve of each unit.
struct UnitLevelStatusDefs {
    struct Data {
        int32_t Id = 0;
        int32_t UnitId = 0;
        int32_t Level = 0;
        // The total experience at which the unit reaches this level.
        int32_t Exp = 0;
        int32_t Hp = 0;
        // The total skill points the unit owns at this level.
        int32_t SkillPoint = 0;

        // The composite key; equal when every field is equal.
        struct UniqueKey {
            int32_t UnitId = 0;
            int32_t Level = 0;

            UniqueKey() = default;
            UniqueKey(int32_t iUnitId, int32_t iLevel) : UnitId(iUnitId), Level(iLevel) {}
            bool operator==(const UniqueKey&) const = default;
            bool Equals(const UniqueKey& other) const { return *this == other; }
            int32_t GetHashCode() const { return UnitId ^ Level; }
        };

        UniqueKey GetPrimaryKey() const { return UniqueKey(UnitId, Level); }
    };
};

BOOST_DESCRIBE_STRUCT(UnitLevelStatusDefs::Data, (), (Id, UnitId, Level, Exp, Hp, SkillPoint))
BOOST_DESCRIBE_STRUCT(UnitLevelStatusDefs::Data::UniqueKey, (), (UnitId, Level))

class UnitLevelStatus final
    : public UnitLevelStatusDefs,
      public AbstractMaster<UnitLevelStatus, UnitLevelStatusDefs::Data, UnitLevelStatusDefs::Data::UniqueKey> {
public:
    static constexpr std::string_view CLASS_NAME = "UnitLevelStatus";

    // The greatest level among the unit's rows whose Exp is not above the experience; 0 when the
    // unit has no such row.
    int32_t GetLevel(int32_t unitId, int32_t exp) const;
    // The greatest Exp among the unit's rows (its top level's threshold); 0 without rows.
    int32_t GetLevelMaxExp(int32_t unitId) const;
};

} // namespace GameLogic

GAMEDATA_EXTERN_MASTER_TABLE(GameLogic::UnitLevelStatus, GameLogic::UnitLevelStatusDefs::Data,
                             GameLogic::UnitLevelStatusDefs::Data::UniqueKey);
