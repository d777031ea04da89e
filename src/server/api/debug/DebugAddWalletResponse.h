/*
 * Models the wallet reply as nested structs, with the wallet two levels down, under Data and User.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/items/UserWallet.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Debug/AddWallet": the wallet after the amounts were added.
class DebugAddWalletResponse final : public Response {
public:
    struct ResponseData {
        struct UserResponseData {
            // A single row pointer instead of an optional list, which is why Import uses ImportRow
            // here.
            GameLogic::UserWallet::RowPtr Wallet;
        };
        std::optional<UserResponseData> User;
    };

    std::optional<ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(DebugAddWalletResponse, (Api::Response), (Data), (), ())
};

BOOST_DESCRIBE_STRUCT(DebugAddWalletResponse::ResponseData::UserResponseData, (), (Wallet))
BOOST_DESCRIBE_STRUCT(DebugAddWalletResponse::ResponseData, (), (User))

} // namespace Api
