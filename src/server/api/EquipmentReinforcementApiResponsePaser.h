/*
 * Ties the shared JSON parser to EquipmentReinforcementApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/EquipmentReinforcementApiResponse.h"
#include "server/api/JsonResponseParser.h"

namespace Api {

class EquipmentReinforcementApiResponsePaser final : public JsonResponseParser<EquipmentReinforcementApiResponse> {};

} // namespace Api
