#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace platform {

// Build and deployment settings: keys, salts, server addresses, folders. A value comes from,
// in this order: an override set by the program (tests), the environment variable
// "DUNGEON_" + the name in upper case with "." as "_" (api.check_salt -> DUNGEON_API_CHECK_SALT),
// the settings file, or nothing (the caller then uses its default).
// The settings file holds "name = value" lines ("#" starts a comment). It is read on first use
// from the path in DUNGEON_SETTINGS_FILE, else "settings.conf" in the user's config folder
// ($XDG_CONFIG_HOME or ~/.config, then "dungeon-client"); a missing file is no error.
// Values are secrets: nothing here ever logs one.
class Settings {
public:
    static std::optional<std::string> Get(std::string_view name);

    // Reads a settings file in place of the current one; false (and a log line naming only the
    // file and line numbers) when it cannot be read.
    static bool LoadFile(const std::filesystem::path& path);
    // Forgets the file's values (the environment and overrides still apply).
    static void ClearFile();

    static void SetOverride(std::string_view name, std::string_view value);
    static void ClearOverride(std::string_view name);
    static void ClearOverrides();

    // Where problems with the settings go (a file that cannot be read, a line or a value that is
    // refused): the engine log unless a sink is set. A front end that switches the engine log
    // off sets a sink of its own so that they are still seen.
    using ProblemSink = std::function<void(std::string_view)>;
    static void SetProblemSink(ProblemSink sink);
    static void ReportProblem(std::string_view text, engine::LogLevel level = engine::LogLevel::Error);

    static std::string EnvironmentName(std::string_view name);
    static std::filesystem::path DefaultFilePath();
};

} // namespace platform
