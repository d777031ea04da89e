#pragma once
#include <memory>
#include <string>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "Login" (GET, no fields): records the day's login and brings its presents.
class LoginApi final : public TemplateApi {
public:
    LoginApi();

protected:
    std::string GetUrlApi() const override { return "Login"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Get; }
};

} // namespace Api
