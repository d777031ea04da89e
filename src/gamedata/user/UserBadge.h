/*
 * Declares a user table of one row with two badge flags, both off by default.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "gamedata/AbstractUser.h"

namespace GameLogic {

// Whether the notice and mission buttons show their badge (one row).
struct UserBadgeDefs {
    struct Data {
        bool IsShowNoticeBadge = false;
        bool IsShowMissionBadge = false;

        // The constant key fits SINGLE_ROW: every row would have key 0.
        int32_t GetPrimaryKey() const { return 0; }
    };
};

BOOST_DESCRIBE_STRUCT(UserBadgeDefs::Data, (), (IsShowNoticeBadge, IsShowMissionBadge))

class UserBadge final : public UserBadgeDefs, public AbstractUser<UserBadge, UserBadgeDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserBadge";
    static constexpr bool SINGLE_ROW = true;
};

} // namespace GameLogic

// Spares including files from instantiating the table themselves.
GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserBadge, GameLogic::UserBadgeDefs::Data, int32_t);
