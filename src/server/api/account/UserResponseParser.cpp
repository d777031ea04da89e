/*
 * Tries the one-pass reader first and falls back to the base class when it fails or the row check
 * refuses the result.
 */
#include "server/api/account/UserResponseParser.h"

#include "server/api/reply/ReplyReader.h"

namespace Api {

bool UserResponseParser::SetResponse(std::string_view text) {
    Response.reset();
    // Filled apart from Response, so a half-read record is never published.
    auto reply = std::make_shared<UserApiResponse>();
    std::string error;
    if (reply_reader::Read(text, *reply, error) && ReplyRowCheck::Sound(*reply)) {
        Response = std::move(reply);
        return true;
    }
    return JsonResponseParser::SetResponse(text);
}

} // namespace Api
