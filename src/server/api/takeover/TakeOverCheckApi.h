#pragma once
#include <memory>
#include <string>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "User/TakeOver/Check" (POST, "UserId" and "Password" exactly as typed): which account the password opens.
class TakeOverCheckApi final : public TemplateApi {
public:
    TakeOverCheckApi(std::string userId, std::string password);

protected:
    std::string GetUrlApi() const override { return "User/TakeOver/Check"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
    std::shared_ptr<ResponseCheck> GetResponseCheck() const override;
};

} // namespace Api
