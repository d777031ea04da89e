#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/UserPresent.h"
#include "gamedata/user/items/UserWallet.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Shop/ItemLineup/Purchase": the present box that received the items and the
// wallet that paid for them.
class ShopLineupPurchaseApiResponse final : public Response {
public:
    struct ResponseData {
        struct UserData {
            std::optional<GameLogic::UserPresent::RowList> Presents;
            GameLogic::UserWallet::RowPtr Wallet;
        };
        std::optional<UserData> User;
    };

    std::optional<ResponseData> Data;

    // Writes the present box and the wallet, then raises the badge update.
    void Import() override;

    BOOST_DESCRIBE_CLASS(ShopLineupPurchaseApiResponse, (Api::Response), (Data), (), ())
};

BOOST_DESCRIBE_STRUCT(ShopLineupPurchaseApiResponse::ResponseData::UserData, (), (Presents, Wallet))
BOOST_DESCRIBE_STRUCT(ShopLineupPurchaseApiResponse::ResponseData, (), (User))

} // namespace Api
