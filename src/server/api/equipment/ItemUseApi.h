/*
 * Declares the item use request: the constructor stores the parameters, while the overrides give
 * the URL, the POST method and the reply parser.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "Item/Use" (POST): uses an amount of one item.
class ItemUseApi final : public TemplateApi {
public:
    static constexpr std::string_view API_URL = "Item/Use";

    ItemUseApi(int32_t itemId, int32_t amount);

protected:
    // Copies the constant, since the base interface returns a std::string and not a view.
    std::string GetUrlApi() const override { return std::string(API_URL); }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
};

} // namespace Api
