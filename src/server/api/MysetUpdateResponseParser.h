/*
 * Ties the shared JSON parser to MysetUpdateApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/MysetUpdateApiResponse.h"

namespace Api {

class MysetUpdateResponseParser final : public JsonResponseParser<MysetUpdateApiResponse> {};

} // namespace Api
