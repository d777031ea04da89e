/*
 * Sets up the request that marks notices read, as a GET without parameters.
 */
#include "server/api/home/NoticeReadAllApi.h"

#include "server/api/home/NoticeReadAllApiResponseParser.h"

namespace Api {

NoticeReadAllApi::NoticeReadAllApi() {
    SetEndpoint(ConnectType::Get, API_URL, std::make_shared<NoticeReadAllApiResponseParser>());
}

} // namespace Api
