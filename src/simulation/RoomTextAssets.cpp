/*
 * Loads room text from built-in resources, then from a replaceable download lookup held in one
 * static pointer.
 */
#include "simulation/RoomTextAssets.h"

#include "engine/Log.h"
#include "engine/Resources.h"

namespace GameLogic {
namespace {
RoomTextAssets::Lookup s_downloaded = nullptr;
} // namespace

void RoomTextAssets::SetDownloadedLookup(Lookup lookup) { s_downloaded = lookup; }

std::optional<std::string> RoomTextAssets::Load(std::string_view path) {
    // A built-in asset hides a downloaded one of the same path, as the lookup is then never asked.
    if (engine::Resources::Exists(path)) return engine::Resources::LoadText(path);
    if (s_downloaded)
        if (std::optional<std::string> text = s_downloaded(path)) return text;
    engine::Log::Error("Room data not found: " + std::string(path));
    return std::nullopt;
}

} // namespace GameLogic
