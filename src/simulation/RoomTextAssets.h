#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace GameLogic {

// The text assets of the room data ("RoomLayouts/...", "RoomScenes/..."): the built-in resource
// of the path first, then the downloaded content when a lookup for it is registered.
class RoomTextAssets {
public:
    using Lookup = std::optional<std::string> (*)(std::string_view path);
    // The asset service registers where downloaded text assets are found; null forgets it.
    static void SetDownloadedLookup(Lookup lookup);
    // Nothing (and a log line) when neither has the path.
    static std::optional<std::string> Load(std::string_view path);
};

} // namespace GameLogic
