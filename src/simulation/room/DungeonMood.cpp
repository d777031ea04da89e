/*
 * Loads fog settings from a JSON text asset over a mood that starts with the defaults, so a
 * failure ends in a warning and not in an error the caller must handle.
 */
#include "simulation/room/DungeonMood.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/json_and_resources/JsonUtils.h"

namespace GameLogic {

// Copies field by field; a field added to the struct must be added here too.
void DungeonMood::copyFrom(const DungeonMood& other) {
    Id = other.Id;
    FogColor = other.FogColor;
    HorizontalFogStartTerm = other.HorizontalFogStartTerm;
    HorizontalFogEndTerm = other.HorizontalFogEndTerm;
}

DungeonMood DungeonMood::Load(std::string_view path) {
    DungeonMood mood;
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Warning("Dungeon mood not found, using the default fog: " + std::string(path));
        return mood;
    }
    if (!App::JsonUtils::DeserializeInto(*text, mood))
        engine::Log::Warning("Dungeon mood unreadable, using the default fog: " + std::string(path));
    return mood;
}

} // namespace GameLogic
