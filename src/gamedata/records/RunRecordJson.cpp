/*
 * Turns run records into JSON text and back. Writing is a plain serialization; reading parses the
 * text first and then lets a RecordReader fill a default-constructed record field by field.
 */
#include "gamedata/records/RunRecordJson.h"

#include <boost/json.hpp>

#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/records/ActionHistoryData.h"
#include "gamedata/records/DungeonHistoryData.h"
#include "gamedata/records/MissionHistoryData.h"
#include "gamedata/records/RecordReader.h"

namespace GameLogic {

template <class RECORD> std::string RunRecordJson::Write(const RECORD& record) {
    return App::JsonUtils::Serialize(record);
}

template <class RECORD> std::optional<RECORD> RunRecordJson::Read(std::string_view text) {
    // Doubles read exactly, so that a record written and read again is the same record.
    const std::optional<boost::json::value> root = App::JsonUtils::Parse(text);
    // A text that does not parse and a valid text such as a list end the same way, with no record.
    if (!root || !root->is_object()) {
        engine::Log::Error("RunRecordJson: the record text is not a JSON object");
        return std::nullopt;
    }
    RECORD record;
    detail::RecordReader reader("RunRecordJson");
    // The root path is empty, so a top-level field appears in the log with a leading dot.
    reader.Read(*root, record, "");
    return record;
}

// The template bodies are visible only here, so a further record type needs its own pair of
// instantiations or its callers will not link.
template std::string RunRecordJson::Write(const ActionHistoryData&);
template std::string RunRecordJson::Write(const MissionHistoryData&);
template std::string RunRecordJson::Write(const DungeonHistoryData&);
template std::optional<ActionHistoryData> RunRecordJson::Read(std::string_view);
template std::optional<MissionHistoryData> RunRecordJson::Read(std::string_view);
template std::optional<DungeonHistoryData> RunRecordJson::Read(std::string_view);

} // namespace GameLogic
