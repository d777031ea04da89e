/*
 * Binds the shared JSON parser to MissionListApiResponse, for both mission list requests.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/home/MissionListApiResponse.h"

namespace Api {

class MissionListResponseParser final : public JsonResponseParser<MissionListApiResponse> {};

} // namespace Api
