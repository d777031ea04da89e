/*
 * Ties the shared JSON parser to MissionReceiveApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/MissionReceiveApiResponse.h"

namespace Api {

class MissionReceiveResponseParser final : public JsonResponseParser<MissionReceiveApiResponse> {};

} // namespace Api
