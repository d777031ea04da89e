/*
 * Binds the shared JSON parser to NoticeReadAllApiResponse, a reply without data members.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/home/NoticeReadAllApiResponse.h"

namespace Api {

class NoticeReadAllApiResponseParser final : public JsonResponseParser<NoticeReadAllApiResponse> {};

} // namespace Api
