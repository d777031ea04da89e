/*
 * Ties the shared JSON parser to the version list reply, adding nothing of its own.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/master/MasterVersionListApiResponse.h"

namespace Api {

class MasterVersionListResponseParser final : public JsonResponseParser<MasterVersionListApiResponse> {};

} // namespace Api
