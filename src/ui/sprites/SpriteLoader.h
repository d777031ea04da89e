#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ui/core/Sprite.h"

namespace AppPlayerView {

// The process-wide sprite cache. An atlas is loaded whole into it on the first miss, from a
// downloaded bundle or from the built-in resources; later requests are lookups.
class SpriteLoader {
public:
    using Dictionary = std::unordered_map<std::string, std::shared_ptr<engine::Sprite>>;

    // Cache key: the atlas path and the sprite name as path segments ("a/b" + "c" = "a/b/c";
    // no second "/" when the path already ends with one).
    static std::string CacheKey(std::string_view atlasPath, std::string_view spriteName);
    // The cache, shared by every request.
    static Dictionary& SpriteDictionary();

    // The cached sprite; on a miss the atlas's bundle (when on the device) fills the cache first.
    static std::shared_ptr<engine::Sprite> GetSpriteFromAssetBundle(std::string_view atlasPath,
                                                                    std::string_view spriteName);
    // The same with the built-in resources as the source.
    static std::shared_ptr<engine::Sprite> GetSpriteFromResources(std::string_view atlasPath,
                                                                  std::string_view spriteName);
    // The cached sprite alone, without loading anything.
    static std::shared_ptr<engine::Sprite> Find(std::string_view atlasPath, std::string_view spriteName);
    // Empties the cache.
    static void ClearSprite();
};

} // namespace AppPlayerView
