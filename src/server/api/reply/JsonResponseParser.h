#pragma once
#include <memory>
#include <string_view>
#include <type_traits>

#include "foundation/json_and_resources/JsonUtils.h"
#include "server/api/reply/ReplyRowCheck.h"
#include "server/api/reply/ReplyRowGuard.h"
#include "server/api/reply/ResponseParser.h"

namespace Api {

// The parser of every endpoint: the JSON reader fills a new TReply by field name; bad user rows
// are set aside (ReplyRowGuard) only for a reply that holds any.
template <class TReply>
requires std::is_base_of_v<Api::Response, TReply>
class JsonResponseParser : public ResponseParser {
public:
    bool SetResponse(std::string_view text) override {
        Response.reset();
        std::shared_ptr<TReply> reply;
        const auto read = [&](const boost::json::value& v, bool logged) {
            reply = std::make_shared<TReply>();
            return App::JsonUtils::FromValue(v, *reply, logged);
        };
        if (!ReplyRowGuard::Read(text, read, [&] { return ReplyRowCheck::Sound(*reply); })) return false;
        Response = std::move(reply);
        return true;
    }
    // The parsed reply as its own class.
    std::shared_ptr<TReply> Reply() const { return std::static_pointer_cast<TReply>(Response); }
};

} // namespace Api
