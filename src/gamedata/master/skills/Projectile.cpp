/*
 * Fills the projectile table from a bundled JSON asset: the text is loaded, parsed, and its "List"
 * member decoded into rows. Both load entry points end in Init and report success by whether rows
 * arrived.
 */
#include "gamedata/master/skills/Projectile.h"

#include "gamedata/AbstractMasterImpl.h"
#include "engine/Resources.h"
#include "gamedata/master/skills/Projectiles.h"

namespace GameLogic {

void Projectile::Init() {
    // Clearing first means that each early return below leaves no stale rows.
    m_list.clear();
    auto text = engine::Resources::LoadText(ASSET_PATH);
    if (!text) {
        engine::Log::Error("Projectile: the data asset " + std::string(ASSET_PATH) + " is missing");
        return;
    }
    // Declared before the parsed value so that it is destroyed after it; object and list point
    // into that value.
    boost::json::monotonic_resource memory;
    const std::optional<boost::json::value> asset = App::JsonUtils::Parse(*text, &memory);
    const auto* object = asset ? asset->if_object() : nullptr;
    const auto* list = object ? object->if_contains("List") : nullptr;
    if (!list) {
        engine::Log::Error("Projectile: the data asset " + std::string(ASSET_PATH) + " has no List of rows");
        return;
    }
    if (auto rows = DecodeRows(*list, "Projectile asset")) {
        m_list = std::move(*rows);
    }
}

bool Projectile::LoadLocalData() {
    Init();
    // An asset with a valid but empty List also counts as a failed load.
    return !m_list.empty();
}

bool Projectile::LoadLocalData(App::ILocalFileSystem&) { return LoadLocalData(); }

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::Projectile, GameLogic::ProjectileDefs::Data, GameLogic::ProjectileId);
