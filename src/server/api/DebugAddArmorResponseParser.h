/*
 * Ties the shared JSON parser to DebugAddArmorResponse and adds nothing else.
 */
#pragma once
#include "server/api/DebugAddArmorResponse.h"
#include "server/api/JsonResponseParser.h"

namespace Api {

class DebugAddArmorResponseParser final : public JsonResponseParser<DebugAddArmorResponse> {};

} // namespace Api
