/*
 * Sets up a POST whose single field is the lineup id, together with the parser for its reply.
 */
#include "server/api/StoreItemPurchaseStartApi.h"

#include "server/api/RequestField.h"
#include "server/api/StoreItemPurchaseStartApiResponseParser.h"

namespace Api {

StoreItemPurchaseStartApi::StoreItemPurchaseStartApi(int32_t lineupId) {
    SetEndpoint(Api::ConnectType::Post, API_URL, std::make_shared<StoreItemPurchaseStartApiResponseParser>());
    // Parameter values travel as text, hence the conversion.
    m_connectData->Parameters = ParameterMap{{"LineupId", RequestField::FromInteger(lineupId)}};
}

} // namespace Api
