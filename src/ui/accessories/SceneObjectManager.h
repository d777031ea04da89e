#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "server/content/TemplateAsset.h"

namespace AppPlayerView {

// The template cache: every template the menu and character code clones is loaded through it,
// once per lower-cased path, for the life of the app. A miss is not kept, so it is asked again.
class SceneObjectManager {
public:
    enum class TemplatePath : int32_t { None = 0 };

    // The template at the path (any case); none (and an error line) when there is none.
    static std::shared_ptr<App::TemplateAsset> LoadSceneObject(std::string_view path);
    // The key's path followed by the suffix; none for a key not in the table.
    static std::shared_ptr<App::TemplateAsset> LoadSceneObject(TemplatePath key, std::string_view suffix);
    static void Clear();
    static size_t CachedCount();

    static const std::map<TemplatePath, std::string>& TemplatePaths();
};

} // namespace AppPlayerView
