/*
 * Resolves template paths to shared assets and remembers each hit in one process-wide map. The
 * enum overload only composes a path and hands it to the string overload, where lookup, loading
 * and caching happen.
 */
#include "ui/accessories/SceneObjectManager.h"

#include <unordered_map>

#include "app/context/Binder.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "server/content/IAssetManager.h"

namespace AppPlayerView {
namespace {
// A function-local static is built on first use, so the map does not depend on the initialisation
// order of other files.
std::unordered_map<std::string, std::shared_ptr<App::TemplateAsset>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<App::TemplateAsset>> cache;
    return cache;
}
} // namespace

const std::map<SceneObjectManager::TemplatePath, std::string>& SceneObjectManager::TemplatePaths() {
    static const std::map<TemplatePath, std::string> paths{{TemplatePath::None, ""}};
    return paths;
}

std::shared_ptr<App::TemplateAsset> SceneObjectManager::LoadSceneObject(std::string_view path) {
    const std::string key = App::IAssetManager::LowerName(path);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<App::TemplateAsset> found;
    // When an asset service exists its answer is final: after a miss there the built-in templates
    // are not tried.
    if (App::IAssetManager* assets = App::Binder::AssetManager())
        found = assets->GetTemplate(key);
    else if (engine::Templates::Has(key)) // no asset service (tools, previews): the built-in ones
        found = std::make_shared<App::TemplateAsset>(key);
    if (!found) {
        engine::Log::Error("SceneObjectManager: no template at \"" + key + "\"");
        return nullptr;
    }
    cache.emplace(key, found);
    return found;
}

std::shared_ptr<App::TemplateAsset> SceneObjectManager::LoadSceneObject(TemplatePath key, std::string_view suffix) {
    const auto& paths = TemplatePaths();
    auto it = paths.find(key);
    // An unlisted key gives null without an error line, unlike a path that fails to load.
    if (it == paths.end()) return nullptr;
    return LoadSceneObject(it->second + std::string(suffix));
}

// Drops only the cache's own references. An asset still held elsewhere lives on, and the next
// request for its path looks it up anew.
void SceneObjectManager::Clear() { Cache().clear(); }
size_t SceneObjectManager::CachedCount() { return Cache().size(); }

} // namespace AppPlayerView
