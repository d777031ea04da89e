/*
 * Binds the shared JSON parser template to the equipment sale reply, with no members added.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/equipment/StorageEquipmentSaleApiResponse.h"

namespace Api {

class StorageEquipmentSaleResponseParser final : public JsonResponseParser<StorageEquipmentSaleApiResponse> {};

} // namespace Api
