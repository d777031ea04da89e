/*
 * Binds the JSON parser template to the reply both weapon requests share.
 */
#pragma once
#include "server/api/debug/DebugAddWeaponResponse.h"
#include "server/api/reply/JsonResponseParser.h"

namespace Api {

class DebugAddWeaponResponseParser final : public JsonResponseParser<DebugAddWeaponResponse> {};

} // namespace Api
