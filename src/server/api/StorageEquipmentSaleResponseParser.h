/*
 * Fixes the JSON parser's record type to the storage equipment sale reply.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/StorageEquipmentSaleApiResponse.h"

namespace Api {

class StorageEquipmentSaleResponseParser final : public JsonResponseParser<StorageEquipmentSaleApiResponse> {};

} // namespace Api
