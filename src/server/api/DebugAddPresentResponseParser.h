/*
 * Ties the shared JSON parser to DebugAddPresentResponse and adds nothing else.
 */
#pragma once
#include "server/api/DebugAddPresentResponse.h"
#include "server/api/JsonResponseParser.h"

namespace Api {

class DebugAddPresentResponseParser final : public JsonResponseParser<DebugAddPresentResponse> {};

} // namespace Api
