#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace GameLogic {

// The text assets of the room data ("RoomLayouts/...", "RoomScenes/..."), through the asset
// service: the built-in resource of the path, else the asset of that path in the downloaded
// bundles. Without the service, the built-in resources alone.
class RoomTextAssets {
public:
    // Nothing (and a log line) when neither has the path.
    static std::optional<std::string> Load(std::string_view path);
};

} // namespace GameLogic
