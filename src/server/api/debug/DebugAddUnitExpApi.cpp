/*
 * Builds the request that gives a unit experience: the constructor stores both numbers as fields,
 * and the inherited Request adds the key and decides whether anything is sent.
 */
#include "server/api/debug/DebugAddUnitExpApi.h"

#include "server/api/debug/DebugAddUnitExpApiResponseParser.h"
#include "server/api/connector/RequestField.h"

namespace Api {

DebugAddUnitExpApi::DebugAddUnitExpApi(int32_t unitId, int32_t exp) { SetApiData(unitId, exp); }

void DebugAddUnitExpApi::SetApiData(int32_t unitId, int32_t exp) {
    m_connectData->Parameters->Set("UnitId", RequestField::FromInteger(unitId));
    m_connectData->Parameters->Set("Exp", RequestField::FromInteger(exp));
}

std::shared_ptr<ResponseParser> DebugAddUnitExpApi::GetResponseParser() const {
    return std::make_shared<DebugAddUnitExpApiResponseParser>();
}

} // namespace Api
