/*
 * Despite its name this is a parser, producing TakeOverRunData records.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/TakeOverRunData.h"

namespace Api {

class TakeOverRunResponse final : public JsonResponseParser<TakeOverRunData> {};

} // namespace Api
