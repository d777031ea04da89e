#pragma once
#include <span>
#include <string_view>

#include "gamedata/user/equipment/IUserEquipment.h"
#include "server/api/connector/TemplateApi.h"

namespace Api {

// "Storage/EquipmentSale" (POST): sells the pieces, named by their drop counts in "WeaponDropCounts" and "ArmorDropCounts".
class StorageEquipmentSaleApi final : public TemplateApi {
public:
    static constexpr std::string_view API_URL = "Storage/EquipmentSale";

    explicit StorageEquipmentSaleApi(std::span<const GameLogic::IUserEquipment* const> pieces);

protected:
    std::string GetUrlApi() const override { return std::string(API_URL); }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
};

} // namespace Api
