/*
 * Ties the shared JSON parser to MissionListApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/MissionListApiResponse.h"

namespace Api {

class MissionListResponseParser final : public JsonResponseParser<MissionListApiResponse> {};

} // namespace Api
