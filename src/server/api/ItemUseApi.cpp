/*
 * Builds the item use request from an item id and an amount.
 */
#include "server/api/ItemUseApi.h"

#include "server/api/RequestField.h"
#include "server/api/ItemUseApiApiResponseParser.h"

namespace Api {

// Neither number is range-checked here, so zero and negative values go into the request too.
ItemUseApi::ItemUseApi(int32_t itemId, int32_t amount) {
    m_connectData->Parameters = ParameterMap{{"ItemId", RequestField::FromInteger(itemId)}, {"Amount", RequestField::FromInteger(amount)}};
}

std::shared_ptr<ResponseParser> ItemUseApi::GetResponseParser() const { return std::make_shared<ItemUseApiApiResponseParser>(); }

} // namespace Api
