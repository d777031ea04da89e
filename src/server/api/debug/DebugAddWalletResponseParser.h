/*
 * Binds the JSON parser template to the reply that carries the wallet.
 */
#pragma once
#include "server/api/debug/DebugAddWalletResponse.h"
#include "server/api/reply/JsonResponseParser.h"

namespace Api {

class DebugAddWalletResponseParser final : public JsonResponseParser<DebugAddWalletResponse> {};

} // namespace Api
