/*
 * Sets up the banner request as a GET without parameters, parsed into HomeBannerResponse.
 */
#include "server/api/home/HomeBannerApi.h"

#include "server/api/home/HomeBannerApiResponseParser.h"

namespace Api {

HomeBannerApi::HomeBannerApi() {
    SetEndpoint(ConnectType::Get, API_URL, std::make_shared<HomeBannerApiResponseParser>());
}

} // namespace Api
