/*
 * Publishes the repository's content folder through the in-process content server, and clears what
 * a run has kept of it.
 */
#include "main/dungeon_run/SampleContent.h"

#include "app/storage/GlobalData.h"
#include "content/ContentBuilder.h"
#include "content/LocalContent.h"
#include "server/content/AssetManager.h"

namespace Headless {

std::string SampleContent::Serve() {
    // Initialised on the first call only: a failure is kept as well, so later calls return the
    // same reason without trying again.
    static std::string problem = [] {
        std::string error;
        const auto sources = content::ContentBuilder::ReadSources(SOURCE_DIR "/data/content", &error);
        if (!sources) return "the sample content cannot be read: " + error;
        if (!content::LocalContent::Shared().Publish(VERSION, *sources, &error))
            return "the sample content cannot be published: " + error;
        return std::string();
    }();
    return problem;
}

void SampleContent::Forget() {
    App::AssetManager::UnloadAllCachedBundles();
    GlobalData::Get().AssetbundleVersion = 0;
}

} // namespace Headless
