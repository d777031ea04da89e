/*
 * Models the reward reply as nested Data and User levels, with mission progress and reward tables
 * side by side in User. After parsing, Import walks these levels and passes each table on.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/UserMissionDailies.h"
#include "gamedata/user/UserMissionSpecials.h"
#include "gamedata/user/UserMissions.h"
#include "gamedata/user/UserPresent.h"
#include "gamedata/user/equipment/UserStorageLimit.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Mission/Receive": the mission lists with the received marks, and where the
// rewards went (equipment, the present box, a larger storage).
class MissionReceiveApiResponse final : public Response {
public:
    // Mirrors the nesting of the reply; either level may be absent, and Import then changes
    // nothing.
    struct ResponseData {
        struct UserResponseData {
            std::optional<GameLogic::UserMissions::RowList> Missions;
            std::optional<GameLogic::UserMissionDailies::RowList> MissionDailies;
            std::optional<GameLogic::UserMissionSpecials::RowList> MissionSpecials;
            std::optional<GameLogic::UserWeapon::RowList> Weapons;
            std::optional<GameLogic::UserArmor::RowList> Armors;
            // The drop counter is a single row rather than a list, so Import uses ImportRow for
            // it, as it does for StorageLimit. The weapon and armour lists are separate fields and
            // do not update it by themselves.
            GameLogic::UserEquipmentDropCount::RowPtr EquipmentDropCount;
            std::optional<GameLogic::UserPresent::RowList> Presents;
            GameLogic::UserStorageLimit::RowPtr StorageLimit;
        };
        std::optional<UserResponseData> User;
    };

    std::optional<ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(MissionReceiveApiResponse, (Api::Response), (Data), (), ())
};

// Lists the tables by hand: a new one needs its field above, its name here and its line in Import.
// Without the name, code that walks the description cannot see the field.
BOOST_DESCRIBE_STRUCT(MissionReceiveApiResponse::ResponseData::UserResponseData, (),
                      (Missions, MissionDailies, MissionSpecials, Weapons, Armors, EquipmentDropCount, Presents,
                       StorageLimit))
BOOST_DESCRIBE_STRUCT(MissionReceiveApiResponse::ResponseData, (), (User))

} // namespace Api
