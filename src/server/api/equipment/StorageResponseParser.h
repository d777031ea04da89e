/*
 * Binds the shared JSON parser template to the reply shared by the storage requests.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/equipment/StorageApiResponse.h"

namespace Api {

class StorageResponseParser final : public JsonResponseParser<StorageApiResponse> {};

} // namespace Api
