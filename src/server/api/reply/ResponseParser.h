#pragma once
#include <memory>
#include <string_view>

#include "server/api/reply/Response.h"

namespace Api {

// Turns a reply text into the endpoint's reply object.
class ResponseParser {
public:
    virtual ~ResponseParser() = default;
    // Reads the text into a new reply kept in Response. A text that is not a JSON object of
    // the reply's shape gives false, a log line and no reply.
    virtual bool SetResponse(std::string_view text) = 0;

    std::shared_ptr<Api::Response> Response;
};

} // namespace Api
