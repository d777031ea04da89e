/*
 * Binds the shared JSON parser to the reply of "Myset/Update".
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/myset/MysetUpdateApiResponse.h"

namespace Api {

class MysetUpdateResponseParser final : public JsonResponseParser<MysetUpdateApiResponse> {};

} // namespace Api
