/*
 * Ties the shared JSON parser to MysetSetMainApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/MysetSetMainApiResponse.h"

namespace Api {

class MysetSetMainResponseParser final : public JsonResponseParser<MysetSetMainApiResponse> {};

} // namespace Api
