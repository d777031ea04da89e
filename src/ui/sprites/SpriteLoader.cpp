/*
 * Keeps sprites in one process-wide map and fills it an atlas at a time. Each loading method looks
 * in the map, loads the atlas from its own source on a miss, stores every sprite under path and
 * name, and looks again. Because Store and Find both build keys with CacheKey, a sprite is found
 * whichever source supplied it.
 */
#include "ui/sprites/SpriteLoader.h"

#include "app/context/Binder.h"
#include "engine/media/MediaAssets.h"
#include "server/content/IAssetManager.h"

namespace AppPlayerView {

std::string SpriteLoader::CacheKey(std::string_view atlasPath, std::string_view spriteName) {
    std::string key;
    key.reserve(atlasPath.size() + spriteName.size() + 1);
    key.append(atlasPath);
    // An empty path gets no slash, so the key is then the bare sprite name.
    if (!key.empty() && key.back() != '/') key.push_back('/');
    key.append(spriteName);
    return key;
}

SpriteLoader::Dictionary& SpriteLoader::SpriteDictionary() {
    static Dictionary dictionary;
    return dictionary;
}

std::shared_ptr<engine::Sprite> SpriteLoader::Find(std::string_view atlasPath, std::string_view spriteName) {
    auto& cache = SpriteDictionary();
    auto it = cache.find(CacheKey(atlasPath, spriteName));
    return it == cache.end() ? nullptr : it->second;
}

namespace {
void Store(std::string_view atlasPath, const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    auto& cache = SpriteLoader::SpriteDictionary();
    // Null entries are skipped, and a later sprite with the same name replaces the earlier one.
    for (const auto& s : sprites)
        if (s) cache[SpriteLoader::CacheKey(atlasPath, s->name)] = s;
}
} // namespace

std::shared_ptr<engine::Sprite> SpriteLoader::GetSpriteFromAssetBundle(std::string_view atlasPath,
                                                                       std::string_view spriteName) {
    if (auto s = Find(atlasPath, spriteName)) return s;
    App::IAssetManager* assets = App::Binder::AssetManager();
    if (!assets) return nullptr;
    Store(atlasPath, assets->GetAssetAllFromBundleAndPackingFile<engine::Sprite>(atlasPath, true));
    // A null result is not remembered, so a lookup repeated after a download reads the bundle
    // again and can succeed.
    return Find(atlasPath, spriteName);
}

std::shared_ptr<engine::Sprite> SpriteLoader::GetSpriteFromResources(std::string_view atlasPath,
                                                                     std::string_view spriteName) {
    if (auto s = Find(atlasPath, spriteName)) return s;
    // A path absent from the built-in resources is an ordinary miss, and no load is tried.
    if (!engine::MediaAssets::Exists(atlasPath)) return nullptr;
    if (auto atlas = engine::MediaAssets::LoadSpriteAtlas(atlasPath)) Store(atlasPath, atlas->sprites());
    return Find(atlasPath, spriteName);
}

// Drops only the cache's references; a sprite still held elsewhere lives on, and the next request
// for it loads its atlas again.
void SpriteLoader::ClearSprite() { SpriteDictionary().clear(); }

} // namespace AppPlayerView
