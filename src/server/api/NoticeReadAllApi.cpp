/*
 * Sets up a GET request to API_URL whose reply NoticeReadAllApiResponseParser reads.
 */
#include "server/api/NoticeReadAllApi.h"

#include "server/api/NoticeReadAllApiResponseParser.h"

namespace Api {

NoticeReadAllApi::NoticeReadAllApi() {
    SetEndpoint(ConnectType::Get, API_URL, std::make_shared<NoticeReadAllApiResponseParser>());
}

} // namespace Api
