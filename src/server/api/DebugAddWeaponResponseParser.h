/*
 * Ties the shared JSON parser to DebugAddWeaponResponse and adds nothing else.
 */
#pragma once
#include "server/api/DebugAddWeaponResponse.h"
#include "server/api/JsonResponseParser.h"

namespace Api {

class DebugAddWeaponResponseParser final : public JsonResponseParser<DebugAddWeaponResponse> {};

} // namespace Api
