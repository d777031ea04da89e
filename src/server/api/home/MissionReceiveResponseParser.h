/*
 * Binds the shared JSON parser to MissionReceiveApiResponse, the reward reply type.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/home/MissionReceiveApiResponse.h"

namespace Api {

class MissionReceiveResponseParser final : public JsonResponseParser<MissionReceiveApiResponse> {};

} // namespace Api
