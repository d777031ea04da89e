/*
 * Describes the table of held gacha tickets, one row per ticket kind with its amount. Rows are
 * found by TicketId, not by Id.
 */
#pragma once
#include <array>
#include <string_view>

#include "gamedata/AbstractUser.h"

namespace GameLogic {

// The gacha tickets held.
struct UserGachaTicketsDefs {
    struct Data {
        // Must name the same field that GetPrimaryKey returns, or a row read by its key alone
        // would be matched wrongly.
        static constexpr std::array<std::string_view, 1> KEY_FIELDS{"TicketId"};

        int32_t Id = 0;
        int32_t TicketId = 0;
        int32_t Amount = 0;

        int32_t GetPrimaryKey() const { return TicketId; }
    };
};

BOOST_DESCRIBE_STRUCT(UserGachaTicketsDefs::Data, (), (Id, TicketId, Amount))

class UserGachaTickets final : public UserGachaTicketsDefs,
                               public AbstractUser<UserGachaTickets, UserGachaTicketsDefs::Data, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserGachaTickets";
};

} // namespace GameLogic

GAMEDATA_EXTERN_USER_TABLE(GameLogic::UserGachaTickets, GameLogic::UserGachaTicketsDefs::Data, int32_t);
