/*
 * Binds the JSON parser template to the fake time reply, adding nothing else.
 */
#pragma once
#include "server/api/debug/DebugSetFakeTimeResponse.h"
#include "server/api/reply/JsonResponseParser.h"

namespace Api {

class DebugSetFakeTimeResponseParser final : public JsonResponseParser<DebugSetFakeTimeResponse> {};

} // namespace Api
