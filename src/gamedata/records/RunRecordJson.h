#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace GameLogic {

// The JSON texts of the run records that a sync sends ("Data", "Check", "Mission"): written
// with the field names, order and nesting the server reads, and read back leniently (a field
// that does not fit keeps its default on its own, a list element or row that does not fit is
// left out, each with a log line).
class RunRecordJson {
public:
    // For ActionHistoryData, MissionHistoryData and DungeonHistoryData.
    template <class RECORD> static std::string Write(const RECORD& record);
    // Nothing (with a log line) when the text is not a JSON object.
    template <class RECORD> static std::optional<RECORD> Read(std::string_view text);
};

} // namespace GameLogic
