/*
 * Binds the shared JSON parser to the TakeOver reply.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/takeover/TakeOver.h"

namespace Api {

class TakeOverResponse final : public JsonResponseParser<TakeOver> {};

} // namespace Api
