/*
 * Despite its name this is a parser, producing TakeOverCheck records.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/TakeOverCheck.h"

namespace Api {

class TakeOverCheckResponse final : public JsonResponseParser<TakeOverCheck> {};

} // namespace Api
