#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "gamedata/AbstractUser.h"

namespace GameLogic {

// The progress of each unit in each dungeon.
struct UserDungeonDefs {
    struct Data {
        static constexpr std::array<std::string_view, 2> KEY_FIELDS{"DungeonId", "UnitId"};

        int32_t Id = 0;
        int32_t DungeonId = 0;
        int32_t UnitId = 0;
        // The last and the deepest floor the unit reached there.
        int32_t LastFloor = 0;
        int32_t MaxFloor = 0;

        std::pair<int32_t, int32_t> GetPrimaryKey() const { return {DungeonId, UnitId}; }
    };
};

BOOST_DESCRIBE_STRUCT(UserDungeonDefs::Data, (), (Id, DungeonId, UnitId, LastFloor, MaxFloor))

class UserDungeon final : public UserDungeonDefs,
                          public AbstractUser<UserDungeon, UserDungeonDefs::Data, std::pair<int32_t, int32_t>> {
public:
    static constexpr std::string_view CLASS_NAME = "UserDungeon";
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserDungeon, GameLogic::UserDungeonDefs::Data, std::pair<int32_t, int32_t>);
