#pragma once
#include <span>
#include <string_view>

#include "gamedata/user/equipment/IUserEquipment.h"
#include "server/api/connector/TemplateApi.h"

namespace Api {

// "Storage/ToBag" (POST): moves the pieces from home storage into the bag, named by their drop counts in "WeaponDropCounts" and "ArmorDropCounts".
class StorageToBagApi final : public TemplateApi {
public:
    static constexpr std::string_view API_URL = "Storage/ToBag";

    explicit StorageToBagApi(std::span<const GameLogic::IUserEquipment* const> pieces);

protected:
    std::string GetUrlApi() const override { return std::string(API_URL); }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
};

} // namespace Api
