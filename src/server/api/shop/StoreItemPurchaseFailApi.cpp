/*
 * Prepares the POST that reports a failed store purchase. The lineup id and the failure reason are
 * converted by RequestField, the product id goes in as given, and
 * StoreItemPurchaseFailApiResponseParser is attached for the reply.
 */
#include "server/api/shop/StoreItemPurchaseFailApi.h"

#include "server/api/connector/RequestField.h"
#include "server/api/shop/StoreItemPurchaseFailApiResponseParser.h"

namespace Api {

StoreItemPurchaseFailApi::StoreItemPurchaseFailApi(int32_t lineupId, const std::string& productId,
                                                   platform::PurchaseFailureReason reason) {
    SetEndpoint(Api::ConnectType::Post, API_URL, std::make_shared<StoreItemPurchaseFailApiResponseParser>());
    m_connectData->Parameters = ParameterMap{{"LineupId", RequestField::FromInteger(lineupId)},
                                             {"ProductId", productId},
                                             {"PurchaseFailureReason", RequestField::FromEnum(reason)}};
}

} // namespace Api
