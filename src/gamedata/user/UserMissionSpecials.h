/*
 * Gives the special missions a row type and a table of their own while every field and reward rule
 * comes from the normal mission row.
 */
#pragma once
#include <string_view>

#include "gamedata/user/UserMissions.h"

namespace GameLogic {

// The special missions, with the rows of the normal missions.
struct UserMissionSpecialsDefs {
    // A distinct type, though it adds nothing.
    struct Data : public UserMissionsDefs::Data {};
};

// Names the base row, since this struct has no members to list.
BOOST_DESCRIBE_STRUCT(UserMissionSpecialsDefs::Data, (UserMissionsDefs::Data), ())

class UserMissionSpecials final : public UserMissionSpecialsDefs,
                                  public AbstractUser<UserMissionSpecials, UserMissionSpecialsDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserMissionSpecials";
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserMissionSpecials, GameLogic::UserMissionSpecialsDefs::Data, int32_t);
