/*
 * Binds the shared JSON parser to the reply of "Myset/SetMain".
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/myset/MysetSetMainApiResponse.h"

namespace Api {

class MysetSetMainResponseParser final : public JsonResponseParser<MysetSetMainApiResponse> {};

} // namespace Api
