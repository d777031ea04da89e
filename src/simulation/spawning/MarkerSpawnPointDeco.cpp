/*
 * Turns a marker into a placed decoration and back. load clears the marker, settles on a resource
 * path, either the fixed one or a random draw, and hands it to spawnDeco, which clones it and
 * keeps a reference to the clone. The clone ends up outside the marker's own children, so unload
 * has to destroy it through that reference.
 */
#include "simulation/spawning/MarkerSpawnPointDeco.h"

#include <vector>

#include "engine/Transform.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/json_and_resources/ResourceUtil.h"
#include "gamedata/run/DungeonDecoResources.h"
#include "platform/Random.h"
#include "simulation/room/DungeonDeco.h"
#include "simulation/room/Room.h"
#include "simulation/RunLookup.h"

namespace GameLogic {

namespace {

// Chance that a random marker gets a decoration.
constexpr float RANDOM_DECO_CHANCE = 0.5f;

} // namespace

DungeonDeco* MarkerSpawnPointDeco::ActiveDeco() const { return m_activeDeco.Get(); }

void MarkerSpawnPointDeco::Awake() {
    unload();
    // Level pieces authored under the marker are placeholders for the decoration.
    std::vector<engine::GameObject*> children;
    // Collected first, so that destroying a child cannot shift the indices still to be visited.
    for (int i = 0; i < transform()->childCount(); ++i) children.push_back(transform()->GetChild(i)->gameObject());
    for (engine::GameObject* child : children) engine::GameObject::Destroy(child);
}

void MarkerSpawnPointDeco::load(DungeonThemeType theme) {
    unload();
    // Without a category even a fixed decoration is not placed, and Loaded stays false from the
    // unload above.
    if (DecoCategoryType == DungeonDecoCategoryType::None) return;
    if (!DungeonDecoResources::ThemeLoaded(theme)) DungeonDecoResources::LoadTheme(theme);
    if (!FixedDecoId.empty()) {
        spawnDeco(FixedDecoId);
    } else if (platform::Random::Global().Range(0.0f, 1.0f) <= RANDOM_DECO_CHANCE) {
        // The draw includes its bound: 0.5 gets a decoration, 0.51 leaves the marker bare but
        // still Loaded.
        if (auto path = DungeonDecoResources::GetRandomDeco(theme, DecoCategoryType)) spawnDeco(*path);
    }
    Loaded = true;
}

void MarkerSpawnPointDeco::unload() {
    if (DungeonDeco* deco = m_activeDeco.Get()) engine::GameObject::Destroy(deco->gameObject());
    m_activeDeco.Reset();
    Loaded = false;
}

void MarkerSpawnPointDeco::spawnDeco(const std::string& resourcePath) {
    if (m_activeDeco.Get()) engine::Log::Error("Active deco not cleared.");
    engine::GameObject* go = ResourceUtil::Instantiate(resourcePath, nullptr);
    if (!go) return;
    DungeonDeco* deco = go->GetComponent<DungeonDeco>();
    if (!deco) deco = go->AddComponent<DungeonDeco>();
    deco->DecoTemplateId = resourcePath;
    m_activeDeco = engine::Ref<DungeonDeco>(deco);
    deco->refreshRotation();
    engine::Transform* tm = go->transform();
    // The marker is the parent only while the position is zeroed, which puts the clone where the
    // marker stands; the last SetParent keeps that world position under the new parent.
    tm->SetParent(transform(), false);
    tm->SetLocalPosition(engine::Vector3{});
    go->SetActive(true);
    engine::GameObject* layoutRoot = nullptr;
    if (Room* room = RunLookup::ActiveRoom()) layoutRoot = room->LayoutRoot();
    tm->SetParent(layoutRoot ? layoutRoot->transform() : transform()->parent(), true);
}

} // namespace GameLogic
