/*
 * Holds the account number and player name as a table of a single row, so the key carries no
 * information.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "gamedata/AbstractUser.h"

namespace GameLogic {

// The player's profile (one row).
struct UserProfileDefs {
    struct Data {
        int32_t Id = 0;
        // The account number.
        int32_t UserId = 0;
        // The player name.
        std::string Name;

        // A constant, as there are no other rows to tell apart; Id and UserId play no part in the
        // lookup.
        int32_t GetPrimaryKey() const { return 0; }
    };
};

BOOST_DESCRIBE_STRUCT(UserProfileDefs::Data, (), (Id, UserId, Name))

class UserProfile final : public UserProfileDefs, public AbstractUser<UserProfile, UserProfileDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserProfile";
    static constexpr bool SINGLE_ROW = true;
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserProfile, GameLogic::UserProfileDefs::Data, int32_t);
