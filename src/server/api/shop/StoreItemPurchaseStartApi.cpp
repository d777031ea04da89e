/*
 * Prepares the purchase-start POST for one store lineup; the lineup id, converted by RequestField,
 * is its only parameter.
 */
#include "server/api/shop/StoreItemPurchaseStartApi.h"

#include "server/api/connector/RequestField.h"
#include "server/api/shop/StoreItemPurchaseStartApiResponseParser.h"

namespace Api {

StoreItemPurchaseStartApi::StoreItemPurchaseStartApi(int32_t lineupId) {
    SetEndpoint(Api::ConnectType::Post, API_URL, std::make_shared<StoreItemPurchaseStartApiResponseParser>());
    m_connectData->Parameters = ParameterMap{{"LineupId", RequestField::FromInteger(lineupId)}};
}

} // namespace Api
