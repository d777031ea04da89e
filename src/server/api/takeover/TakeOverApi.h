#pragma once
#include <memory>
#include <string>

#include "server/api/connector/TemplateApi.h"

namespace Api {

// "User/TakeOver" (GET, no fields): issues the transfer password of this account.
class TakeOverApi final : public TemplateApi {
public:
    TakeOverApi();

protected:
    std::string GetUrlApi() const override { return "User/TakeOver"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Get; }
    std::shared_ptr<ResponseCheck> GetResponseCheck() const override;
};

} // namespace Api
