/*
 * Despite its name this is a parser, producing TakeOver records.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/TakeOver.h"

namespace Api {

class TakeOverResponse final : public JsonResponseParser<TakeOver> {};

} // namespace Api
