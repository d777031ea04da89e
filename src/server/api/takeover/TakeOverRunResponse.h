/*
 * Binds the shared JSON parser to the TakeOverRunData reply.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/takeover/TakeOverRunData.h"

namespace Api {

class TakeOverRunResponse final : public JsonResponseParser<TakeOverRunData> {};

} // namespace Api
