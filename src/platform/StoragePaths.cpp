#include "platform/StoragePaths.h"

#include <cstdlib>
#include <optional>

#include "engine/Resources.h"
#include "platform/Settings.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

fs::path UserDir(const char* xdgVar, const char* homeFallback) {
    if (const char* xdg = std::getenv(xdgVar); xdg && *xdg) return fs::path(xdg) / "dungeon-client";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / homeFallback / "dungeon-client";
    return fs::temp_directory_path() / "dungeon-client";
}

fs::path FromSetting(const char* name, fs::path fallback) {
    if (auto v = Settings::Get(name)) return fs::path(*v);
    return fallback;
}

struct Paths {
    std::optional<fs::path> persistent, cache, appData;
};

Paths& ThePaths() {
    static Paths p;
    return p;
}

// An empty path goes back to the setting, read again at the next use.
void Replace(std::optional<fs::path>& slot, fs::path path) {
    if (path.empty())
        slot.reset();
    else
        slot = std::move(path);
}

} // namespace

const fs::path& StoragePaths::PersistentDataPath() {
    auto& p = ThePaths().persistent;
    if (!p) p = FromSetting("storage.persistent_dir", UserDir("XDG_DATA_HOME", ".local/share"));
    return *p;
}

const fs::path& StoragePaths::TemporaryCachePath() {
    auto& p = ThePaths().cache;
    if (!p) p = FromSetting("storage.cache_dir", UserDir("XDG_CACHE_HOME", ".cache"));
    return *p;
}

const fs::path& StoragePaths::AppDataPath() {
    auto& p = ThePaths().appData;
    if (!p) p = FromSetting("storage.app_data_dir", engine::Resources::Root().parent_path());
    return *p;
}

void StoragePaths::SetPersistentDataPath(fs::path path) { Replace(ThePaths().persistent, std::move(path)); }
void StoragePaths::SetTemporaryCachePath(fs::path path) { Replace(ThePaths().cache, std::move(path)); }
void StoragePaths::SetAppDataPath(fs::path path) { Replace(ThePaths().appData, std::move(path)); }

} // namespace platform
