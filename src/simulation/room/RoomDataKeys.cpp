/*
 * Turns room text into a JSON value and words the log lines for text that does not parse and for
 * undeclared keys, which the templated walk in the header collects and passes in.
 */
#include "simulation/room/RoomDataKeys.h"

#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"

namespace GameLogic {

std::optional<boost::json::value> RoomDataKeys::Parse(std::string_view text, std::string_view assetName) {
    std::string error;
    auto root = App::JsonUtils::Parse(text, &error);
    if (!root) engine::Log::Error("Room data " + std::string(assetName) + " is not valid JSON (" + error + ")");
    return root;
}

void RoomDataKeys::LogUnknownKey(std::string_view assetName, const std::string& key) {
    engine::Log::Warning("Room data " + std::string(assetName) + ": unknown field \"" + key + "\" ignored");
}

} // namespace GameLogic
