/*
 * Ties the shared JSON parser to DebugAddWalletResponse and adds nothing else.
 */
#pragma once
#include "server/api/DebugAddWalletResponse.h"
#include "server/api/JsonResponseParser.h"

namespace Api {

class DebugAddWalletResponseParser final : public JsonResponseParser<DebugAddWalletResponse> {};

} // namespace Api
