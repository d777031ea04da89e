/*
 * Turns room-data text into a JSON tree and logs what is wrong with it, a parse failure as an
 * error and an unknown key as a warning.
 */
#include "simulation/RoomDataKeys.h"

#include "engine/Log.h"
#include "foundation/json_and_resources/JsonFieldRules.h"

namespace GameLogic {

std::optional<boost::json::value> RoomDataKeys::Parse(std::string_view text, std::string_view assetName) {
    // A leading UTF-8 byte order mark is not JSON and would fail the parse.
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    boost::json::parse_options options;
    options.max_depth = App::JsonFieldRules::MAX_DEPTH;
    // With an error code passed in, bad syntax or nesting beyond max_depth ends in nullopt, not an
    // exception.
    boost::json::error_code ec;
    boost::json::value root = boost::json::parse(text, ec, {}, options);
    if (ec) {
        engine::Log::Error("Room data " + std::string(assetName) + " is not valid JSON (" + ec.message() + ")");
        return std::nullopt;
    }
    return root;
}

void RoomDataKeys::LogUnknownKey(std::string_view assetName, const std::string& key) {
    engine::Log::Warning("Room data " + std::string(assetName) + ": unknown field \"" + key + "\" ignored");
}

} // namespace GameLogic
