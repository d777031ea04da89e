/*
 * Binds the shared JSON parser to PresentReceiveApiResponse, the present reply type.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/home/PresentReceiveApiResponse.h"

namespace Api {

class PresentReceiveResponseParser final : public JsonResponseParser<PresentReceiveApiResponse> {};

} // namespace Api
