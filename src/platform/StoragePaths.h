#pragma once
#include <filesystem>

namespace platform {

// The app's folders: persistent data (saves, preferences, master cache, bundles), cache, and
// the app's own data folder (shipped files). Each is a setting ("storage.persistent_dir",
// "storage.cache_dir", "storage.app_data_dir"); by default the first two lie under the user's
// data and cache directories ($XDG_DATA_HOME or ~/.local/share, $XDG_CACHE_HOME or ~/.cache,
// then "dungeon-client") and the third is the parent of the resource root.
class StoragePaths {
public:
    static const std::filesystem::path& PersistentDataPath();
    static const std::filesystem::path& TemporaryCachePath();
    static const std::filesystem::path& AppDataPath();

    // Tests point the folders somewhere else; an empty path restores the setting.
    static void SetPersistentDataPath(std::filesystem::path path);
    static void SetTemporaryCachePath(std::filesystem::path path);
    static void SetAppDataPath(std::filesystem::path path);
};

} // namespace platform
