#include "server/api/shop/ShopLineupPurchaseApi.h"

#include "server/api/connector/RequestField.h"
#include "server/api/shop/ShopLineupPurchaseResponseParser.h"

namespace Api {

ShopLineupPurchaseApi::ShopLineupPurchaseApi(int32_t lineupId, GameLogic::KindInformation::Kind costKind,
                                             int32_t amount) {
    SetEndpoint(Api::ConnectType::Post, API_URL, std::make_shared<ShopLineupPurchaseResponseParser>());
    m_connectData->Parameters = ParameterMap{{"LineupId", RequestField::FromInteger(lineupId)},
                                             {"CostKind", RequestField::FromEnum(costKind)},
                                             {"Amount", RequestField::FromInteger(amount)}};
}

} // namespace Api
