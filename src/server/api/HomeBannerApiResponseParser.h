/*
 * Ties the shared JSON parser to HomeBannerResponse and adds nothing else.
 */
#pragma once
#include "server/api/HomeBannerResponse.h"
#include "server/api/JsonResponseParser.h"

namespace Api {

class HomeBannerApiResponseParser final : public JsonResponseParser<HomeBannerResponse> {};

} // namespace Api
