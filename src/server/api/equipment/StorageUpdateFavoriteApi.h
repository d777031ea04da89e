#pragma once
#include <span>
#include <string_view>

#include "gamedata/user/equipment/IUserEquipment.h"
#include "server/api/connector/TemplateApi.h"

namespace Api {

// "Storage/UpdateFavorite" (POST): marks the pieces as favourites or unmarks them. All four
// lists are always sent; the two of the other state are empty.
class StorageUpdateFavoriteApi final : public TemplateApi {
public:
    static constexpr std::string_view API_URL = "Storage/UpdateFavorite";

    StorageUpdateFavoriteApi(std::span<const GameLogic::IUserEquipment* const> pieces, bool favorite);

protected:
    std::string GetUrlApi() const override { return std::string(API_URL); }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
};

} // namespace Api
