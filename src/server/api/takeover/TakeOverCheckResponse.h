/*
 * Binds the shared JSON parser to the TakeOverCheck reply.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/takeover/TakeOverCheck.h"

namespace Api {

class TakeOverCheckResponse final : public JsonResponseParser<TakeOverCheck> {};

} // namespace Api
