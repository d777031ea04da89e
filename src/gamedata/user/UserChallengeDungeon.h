#pragma once
#include <cstdint>
#include <string_view>

#include "gamedata/AbstractUser.h"

namespace GameLogic {

// The dungeon run in progress (one row).
struct UserChallengeDungeonDefs {
    struct Data {
        int32_t Id = 0;
        int32_t DungeonId = 0;
        int32_t Floor = 0;
        int32_t MysetId = 0;
        // 1 while a run of DungeonId with loadout MysetId is in progress at Floor.
        int32_t IsChallenge = 0;

        int32_t GetPrimaryKey() const { return 0; }
        bool IsChallenging() const { return IsChallenge == 1; }
    };
};

BOOST_DESCRIBE_STRUCT(UserChallengeDungeonDefs::Data, (), (Id, DungeonId, Floor, MysetId, IsChallenge))

class UserChallengeDungeon final : public UserChallengeDungeonDefs,
                                   public AbstractUser<UserChallengeDungeon, UserChallengeDungeonDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserChallengeDungeon";
    static constexpr bool SINGLE_ROW = true;

    using AbstractUser::GetData;
    // The row, or null before a reply has brought it.
    RowPtr GetData() const { return AbstractUser::GetData(0); }
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserChallengeDungeon, GameLogic::UserChallengeDungeonDefs::Data, int32_t);
