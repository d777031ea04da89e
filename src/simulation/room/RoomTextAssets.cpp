/*
 * Resolves a room path to its text through the asset service when one is bound, otherwise through
 * the built-in resources, and logs a path that neither branch could serve.
 */
#include "simulation/room/RoomTextAssets.h"

#include "app/context/Binder.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "server/content/IAssetManager.h"

namespace GameLogic {

std::optional<std::string> RoomTextAssets::Load(std::string_view path) {
    if (App::IAssetManager* assets = App::Binder::AssetManager()) {
        // Copied into an own string, so the result outlives the asset.
        if (std::shared_ptr<App::TextAsset> asset = assets->GetTextAsset(path)) return std::string(asset->text());
    } else if (engine::Resources::Exists(path)) {
        return engine::Resources::LoadText(path);
    }
    engine::Log::Error("Room data not found: " + std::string(path));
    return std::nullopt;
}

} // namespace GameLogic
