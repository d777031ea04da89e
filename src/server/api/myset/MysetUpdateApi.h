#pragma once
#include <string_view>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "Myset/Update" (POST): one field "Myset<id>" per held Myset in table order, carrying the
// row's JSON when it is marked as needing an update and the empty text otherwise.
class MysetUpdateApi final : public TemplateApi {
public:
    static constexpr std::string_view API_URL = "Myset/Update";

    MysetUpdateApi();

protected:
    std::string GetUrlApi() const override { return std::string(API_URL); }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
};

} // namespace Api
