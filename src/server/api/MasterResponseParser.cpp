/*
 * Turns the master data text into a MasterApiResponse that also holds the parsed document.
 * Response is set only after each step has succeeded.
 */
#include "server/api/MasterResponseParser.h"

#include <boost/json.hpp>

#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"

namespace Api {

bool MasterResponseParser::SetResponse(std::string_view text) {
    // Cleared first, so a failure below leaves null rather than the previous reply.
    Response.reset();
    boost::system::error_code ec;
    // One arena for the whole document, released with the reply.
    auto document = std::make_shared<boost::json::value>(
        boost::json::parse(text, ec, boost::json::make_shared_resource<boost::json::monotonic_resource>()));
    if (ec || !document->is_object()) {
        engine::Log::Error("Masterdata: the reply is not a JSON object" + (ec ? ": " + ec.message() : std::string()));
        return false;
    }
    auto reply = std::make_shared<MasterApiResponse>();
    if (!App::JsonUtils::FromValue(*document, *reply)) return false;
    // Moved only after FromValue has read it, since the move empties the local pointer.
    reply->Document = std::move(document);
    Response = std::move(reply);
    return true;
}

} // namespace Api
