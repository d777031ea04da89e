/*
 * Binds the generic JSON parser to the reply type of the present request.
 */
#pragma once
#include "server/api/debug/DebugAddPresentResponse.h"
#include "server/api/reply/JsonResponseParser.h"

namespace Api {

class DebugAddPresentResponseParser final : public JsonResponseParser<DebugAddPresentResponse> {};

} // namespace Api
