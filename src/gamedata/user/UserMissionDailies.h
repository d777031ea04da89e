/*
 * Gives the daily missions a row type and a table of their own while every field and reward rule
 * comes from the normal mission row.
 */
#pragma once
#include <string_view>

#include "gamedata/user/UserMissions.h"

namespace GameLogic {

// The daily missions, with the rows of the normal missions.
struct UserMissionDailiesDefs {
    // A distinct type, though it adds nothing.
    struct Data : public UserMissionsDefs::Data {};
};

// Names the base row, since this struct has no members to list.
BOOST_DESCRIBE_STRUCT(UserMissionDailiesDefs::Data, (UserMissionsDefs::Data), ())

class UserMissionDailies final : public UserMissionDailiesDefs,
                                 public AbstractUser<UserMissionDailies, UserMissionDailiesDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserMissionDailies";
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserMissionDailies, GameLogic::UserMissionDailiesDefs::Data, int32_t);
