/*
 * Sets up the roll request: the endpoint with its reply parser, then the two ids as named
 * parameters.
 */
#include "server/api/gacha/GachaRollApi.h"

#include "server/api/connector/RequestField.h"
#include "server/api/gacha/GachaRollParser.h"

namespace Api {

GachaRollApi::GachaRollApi(int32_t gachaShopLineupId, int32_t gachaId) {
    SetEndpoint(Api::ConnectType::Post, API_URL, std::make_shared<Gacha::GachaRollParser>());
    // Both ids are int32_t, so swapped arguments still compile and each id would go out under the
    // other's name.
    m_connectData->Parameters = ParameterMap{{"GachaShopLineupId", RequestField::FromInteger(gachaShopLineupId)},
                                             {"GachaId", RequestField::FromInteger(gachaId)}};
}

} // namespace Api
