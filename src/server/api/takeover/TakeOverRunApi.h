#pragma once
#include <memory>
#include <string>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "User/TakeOver/Run" (POST, "UserId" and "Password" as for the check): moves the account to this device.
class TakeOverRunApi final : public TemplateApi {
public:
    TakeOverRunApi(std::string userId, std::string password);

protected:
    std::string GetUrlApi() const override { return "User/TakeOver/Run"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
    std::shared_ptr<ResponseCheck> GetResponseCheck() const override;
};

} // namespace Api
