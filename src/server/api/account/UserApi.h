#pragma once
#include <memory>
#include <string>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "User" (GET, no fields): the account's identity and every table it holds.
class UserApi final : public TemplateApi {
public:
    UserApi();

protected:
    std::string GetUrlApi() const override { return "User"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Get; }
};

} // namespace Api
