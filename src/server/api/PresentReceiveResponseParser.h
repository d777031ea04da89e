/*
 * Ties the shared JSON parser to PresentReceiveApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/PresentReceiveApiResponse.h"

namespace Api {

class PresentReceiveResponseParser final : public JsonResponseParser<PresentReceiveApiResponse> {};

} // namespace Api
