/*
 * Fixes the JSON parser's record type to the storage reply.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/StorageApiResponse.h"

namespace Api {

class StorageResponseParser final : public JsonResponseParser<StorageApiResponse> {};

} // namespace Api
