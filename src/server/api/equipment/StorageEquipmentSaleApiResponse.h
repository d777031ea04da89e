/*
 * Holds the sale reply as nested records whose fields are exposed by name through Boost.Describe.
 * Import then moves its equipment and wallet rows on to the user tables.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Storage/EquipmentSale": the equipment tables after the sale and the wallet
// the sale paid into.
class StorageEquipmentSaleApiResponse final : public Response {
public:
    struct ResponseData {
        // Differs from the plain storage reply by the wallet row, which a sale also changes.
        struct StorageEquipmentSaleResponseData {
            std::optional<GameLogic::UserWeapon::RowList> Weapons;
            std::optional<GameLogic::UserArmor::RowList> Armors;
            GameLogic::UserWallet::RowPtr Wallet;
        };
        std::optional<StorageEquipmentSaleResponseData> User;
    };

    std::optional<ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(StorageEquipmentSaleApiResponse, (Api::Response), (Data), (), ())
};

// Keep this list in step with the struct, or a new field stays out of the description.
BOOST_DESCRIBE_STRUCT(StorageEquipmentSaleApiResponse::ResponseData::StorageEquipmentSaleResponseData, (),
                      (Weapons, Armors, Wallet))
BOOST_DESCRIBE_STRUCT(StorageEquipmentSaleApiResponse::ResponseData, (), (User))

} // namespace Api
