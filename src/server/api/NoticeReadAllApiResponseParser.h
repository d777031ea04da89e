/*
 * Ties the shared JSON parser to NoticeReadAllApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/NoticeReadAllApiResponse.h"

namespace Api {

class NoticeReadAllApiResponseParser final : public JsonResponseParser<NoticeReadAllApiResponse> {};

} // namespace Api
