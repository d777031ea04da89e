/*
 * Binds the shared JSON parser template to the reinforcement reply, with no members added.
 */
#pragma once
#include "server/api/equipment/EquipmentReinforcementApiResponse.h"
#include "server/api/reply/JsonResponseParser.h"

namespace Api {

class EquipmentReinforcementApiResponsePaser final : public JsonResponseParser<EquipmentReinforcementApiResponse> {};

} // namespace Api
