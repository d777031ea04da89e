/*
 * Sets up a GET request to API_URL whose reply HomeBannerApiResponseParser reads.
 */
#include "server/api/HomeBannerApi.h"

#include "server/api/HomeBannerApiResponseParser.h"

namespace Api {

HomeBannerApi::HomeBannerApi() {
    SetEndpoint(ConnectType::Get, API_URL, std::make_shared<HomeBannerApiResponseParser>());
}

} // namespace Api
