#pragma once
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/ui/core/SpriteAtlas.h"

namespace engine {

// Media assets by resource path (without extension): sprite atlases (a JSON index beside its
// PNG) and animator controllers (JSON). They are looked for in the built-in resources, then in
// the art folder, where the build puts the generated placeholder art.
class MediaAssets {
public:
    static void SetArtRoot(std::filesystem::path root);
    static const std::filesystem::path& ArtRoot();

    // Whether an asset (its ".json" file) is at the path, without logging a miss.
    static bool Exists(std::string_view path);
    // The atlas whose index is at the path; null (and a log line) when missing or unreadable.
    static std::shared_ptr<SpriteAtlas> LoadSpriteAtlas(std::string_view path);
    // A fresh copy of the controller at the path; null (and a log line) when missing or unreadable.
    static std::shared_ptr<AnimatorController> LoadAnimatorController(std::string_view path);
    // Frees the loaded assets nothing refers to; headless nothing is held, so nothing is freed.
    static int UnloadUnusedAssets() { return 0; }

private:
    static std::optional<std::string> LoadText(std::string_view path);
};

} // namespace engine
