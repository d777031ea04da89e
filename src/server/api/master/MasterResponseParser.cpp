#include "server/api/master/MasterResponseParser.h"

#include <boost/json.hpp>

#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"

namespace Api {

bool MasterResponseParser::SetResponse(std::string_view text) {
    Response.reset();
    std::string error;
    // One arena for the whole document, released with the reply; doubles read exactly.
    auto parsed =
        App::JsonUtils::Parse(text, boost::json::make_shared_resource<boost::json::monotonic_resource>(), &error);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error("Masterdata: the reply is not a JSON object" + (parsed ? std::string() : ": " + error));
        return false;
    }
    auto document = std::make_shared<boost::json::value>(std::move(*parsed));
    auto reply = std::make_shared<MasterApiResponse>();
    if (!App::JsonUtils::FromValue(*document, *reply)) return false;
    reply->Document = std::move(document);
    Response = std::move(reply);
    return true;
}

} // namespace Api
