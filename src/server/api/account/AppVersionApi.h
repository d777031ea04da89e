#pragma once
#include <memory>
#include <string>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "Masterdata/AppVersion" (GET, no fields): the newest app version and the store pages.
class AppVersionApi final : public TemplateApi {
public:
    AppVersionApi();

protected:
    std::string GetUrlApi() const override { return "Masterdata/AppVersion"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Get; }
};

} // namespace Api
