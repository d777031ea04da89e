/*
 * Ties the shared JSON parser to MasterVersionListApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/MasterVersionListApiResponse.h"

namespace Api {

class MasterVersionListResponseParser final : public JsonResponseParser<MasterVersionListApiResponse> {};

} // namespace Api
