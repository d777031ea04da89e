#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "server/api/debug/DebugApi.h"

namespace Api {

// "Debug/SetFakeTime" (POST, "DebugKey", "FakeTime"): sets the server's clock to the text given, passed unchanged.
class DebugSetFakeTime final : public DebugApi {
public:
    explicit DebugSetFakeTime(std::string fakeTime);

protected:
    std::string GetUrlApi() const override { return "Debug/SetFakeTime"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }

private:
    void SetApiData(std::string fakeTime);
};

} // namespace Api
