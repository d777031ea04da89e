#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "server/api/debug/DebugApi.h"

namespace Api {

// "Debug/AddDebugPresent" (POST, "DebugKey"): fills the present box with the server's debug presents.
class DebugAddPresent final : public DebugApi {
public:
    DebugAddPresent() = default;

protected:
    std::string GetUrlApi() const override { return "Debug/AddDebugPresent"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }
};

} // namespace Api
