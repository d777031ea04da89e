#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "server/api/debug/DebugApi.h"

namespace Api {

// "Debug/AddUnitExp" (POST, "DebugKey", "UnitId", "Exp"): adds experience to a unit.
class DebugAddUnitExpApi final : public DebugApi {
public:
    DebugAddUnitExpApi(int32_t unitId, int32_t exp);

protected:
    std::string GetUrlApi() const override { return "Debug/AddUnitExp"; }
    std::shared_ptr<ResponseParser> GetResponseParser() const override;
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Post; }

private:
    void SetApiData(int32_t unitId, int32_t exp);
};

} // namespace Api
