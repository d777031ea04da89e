#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/master/dungeon/Dungeon.h"
#include "gamedata/user/UserDungeon.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Dungeon": the progress per dungeon and character, and every dungeon as the
// server defines it now.
class DungeonApiResponse final : public Response {
public:
    struct ResponseData {
        struct UserData {
            std::optional<GameLogic::UserDungeon::RowList> Dungeons;
        };
        std::optional<UserData> User;
        std::optional<GameLogic::Dungeon::RowList> Dungeon;
    };

    std::optional<ResponseData> Data;

    // The dungeon list replaces the master table by key (in memory only, not in the master
    // cache), so it must hold every dungeon.
    void Import() override;

    BOOST_DESCRIBE_CLASS(DungeonApiResponse, (Api::Response), (Data), (), ())
};

BOOST_DESCRIBE_STRUCT(DungeonApiResponse::ResponseData::UserData, (), (Dungeons))
BOOST_DESCRIBE_STRUCT(DungeonApiResponse::ResponseData, (), (User, Dungeon))

} // namespace Api
