/*
 * Builds the request that uses an item, with both numbers turned into text, and names the parser
 * for its reply.
 */
#include "server/api/equipment/ItemUseApi.h"

#include "server/api/connector/RequestField.h"
#include "server/api/equipment/ItemUseApiApiResponseParser.h"

namespace Api {

// The amount is sent as given; zero or negative values are not stopped here.
ItemUseApi::ItemUseApi(int32_t itemId, int32_t amount) {
    m_connectData->Parameters =
        ParameterMap{{"ItemId", RequestField::FromInteger(itemId)}, {"Amount", RequestField::FromInteger(amount)}};
}

std::shared_ptr<ResponseParser> ItemUseApi::GetResponseParser() const {
    return std::make_shared<ItemUseApiApiResponseParser>();
}

} // namespace Api
