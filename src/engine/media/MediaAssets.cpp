/*
 * Finds media assets by path, first in the built-in resources and then under the art root, and
 * parses their text into atlases and controllers. Both loaders go through LoadText, which logs a
 * missing or refused path itself, so they log only text that fails to parse.
 */
#include "engine/media/MediaAssets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SafePath.h"

namespace engine {
namespace {
std::filesystem::path DefaultArtRoot() {
    // A variable set to an empty string counts as unset.
    if (const char* env = std::getenv("GAME_ART_DIR"); env && *env) return env;
#ifdef DEFAULT_ART_DIR
    return DEFAULT_ART_DIR;
#else
    return std::filesystem::path("art");
#endif
}
std::filesystem::path& ArtRootRef() {
    // Built on first use, so the environment is read once; later changes go through SetArtRoot.
    static std::filesystem::path root = DefaultArtRoot();
    return root;
}
} // namespace

void MediaAssets::SetArtRoot(std::filesystem::path root) { ArtRootRef() = std::move(root); }
const std::filesystem::path& MediaAssets::ArtRoot() { return ArtRootRef(); }

bool MediaAssets::Exists(std::string_view path) {
    if (Resources::Exists(path)) return true;
    // Gives nothing for a path it refuses, which here simply counts as not found.
    auto base = JoinConfined(ArtRoot(), path);
    if (!base) return false;
    std::error_code ec;
    for (const char* ext : {".json", ""}) {
        auto file = *base;
        // Appends to the file name, not as a new path component: "ui/coins" is tried as
        // "ui/coins.json", then as it stands.
        file += ext;
        if (std::filesystem::is_regular_file(file, ec)) return true;
    }
    return false;
}

std::optional<std::string> MediaAssets::LoadText(std::string_view path) {
    if (Resources::Exists(path)) return Resources::LoadText(path);
    auto base = JoinConfined(ArtRoot(), path);
    if (!base) {
        Log::Warning("MediaAssets: refused path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    for (const char* ext : {".json", ""}) {
        auto file = *base;
        file += ext;
        // With an error code, a failing file system check reads as no file instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        if (in.bad()) break;
        return std::move(ss).str();
    }
    Log::Warning("MediaAssets: no asset at \"" + std::string(path) + "\"");
    return std::nullopt;
}

std::shared_ptr<SpriteAtlas> MediaAssets::LoadSpriteAtlas(std::string_view path) {
    auto text = LoadText(path);
    if (!text) return nullptr;
    std::string error;
    // The asset is named by the path's last part: "ui/icons/coins" gives "coins", and a path
    // without a slash is used whole.
    const size_t slash = path.rfind('/');
    auto atlas = SpriteAtlas::FromIndexJson(
        *text, std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), &error);
    if (!atlas) Log::Error("MediaAssets: the atlas \"" + std::string(path) + "\" is unusable: " + error);
    return atlas;
}

std::shared_ptr<AnimatorController> MediaAssets::LoadAnimatorController(std::string_view path) {
    auto text = LoadText(path);
    if (!text) return nullptr;
    std::string error;
    const size_t slash = path.rfind('/');
    auto controller = AnimatorController::FromJson(
        *text, std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), &error);
    if (!controller) {
        Log::Error("MediaAssets: " + error);
        return nullptr;
    }
    // Each call parses anew and moves the result into its own object, so callers never share a
    // controller.
    return std::make_shared<AnimatorController>(std::move(*controller));
}

} // namespace engine
