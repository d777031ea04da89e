/*
 * Binds the shared JSON parser to HomeBannerResponse, the banner reply type.
 */
#pragma once
#include "server/api/home/HomeBannerResponse.h"
#include "server/api/reply/JsonResponseParser.h"

namespace Api {

class HomeBannerApiResponseParser final : public JsonResponseParser<HomeBannerResponse> {};

} // namespace Api
