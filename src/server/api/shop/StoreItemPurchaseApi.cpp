/*
 * Prepares the POST that delivers a store receipt: endpoint and reply parser first, then the
 * receipt as sole parameter.
 */
#include "server/api/shop/StoreItemPurchaseApi.h"

#include "server/api/shop/StoreItemPurchaseApiResponseParser.h"

namespace Api {

StoreItemPurchaseApi::StoreItemPurchaseApi(const std::string& receipt) {
    SetEndpoint(Api::ConnectType::Post, API_URL, std::make_shared<StoreItemPurchaseApiResponseParser>());
    m_connectData->Parameters = ParameterMap{{"Receipt", receipt}};
}

} // namespace Api
