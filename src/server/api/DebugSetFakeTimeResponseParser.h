/*
 * Ties the shared JSON parser to DebugSetFakeTimeResponse and adds nothing else.
 */
#pragma once
#include "server/api/DebugSetFakeTimeResponse.h"
#include "server/api/JsonResponseParser.h"

namespace Api {

class DebugSetFakeTimeResponseParser final : public JsonResponseParser<DebugSetFakeTimeResponse> {};

} // namespace Api
