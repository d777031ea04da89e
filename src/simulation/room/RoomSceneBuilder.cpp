/*
 * Turns the records of a room scene into scene objects: colliders for ground and obstacles, marker
 * components for the spawn, island and decoration places, and a navigation graph. BuildScene loads
 * the text, has it read and validated, and passes the result to Build, which does no checks of its
 * own. Register ties a scene name to BuildScene, so the text is loaded when the engine runs the
 * callback, not at registration.
 */
#include "simulation/room/RoomSceneBuilder.h"

#include "app/config/ConfigGameplay.h"
#include "app/config/Layers.h"
#include "app/config/Tags.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/pathfinding/NavigationGraph.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/GroundCollider.h"
#include "simulation/spawning/MarkerSpawnPoint.h"
#include "simulation/spawning/MarkerSpawnPointDeco.h"
#include "simulation/spawning/MarkerSpawnPointIsland.h"
#include "simulation/spawning/MarkerSpawnPointPlayer.h"
#include "simulation/room/RoomSceneReader.h"
#include "simulation/room/RoomTextAssets.h"

namespace GameLogic {
namespace {

engine::GameObject* Child(engine::GameObject* parent, std::string name, engine::Vector3 position = {},
                          float rotationY = 0.0f, int layer = -1) {
    // A null parent makes a root object. A negative layer leaves the new object's layer alone,
    // while 0 is set like the others.
    engine::GameObject* go = engine::GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(engine::Quaternion::AngleAxis(rotationY, engine::Vector3::Up()));
    if (layer >= 0) go->SetLayer(layer);
    return go;
}

// Counts from 0: the third ground region is "Ground_2". The number is the place in the validated
// list, which differs from the place in the text once an earlier entry was dropped.
std::string Numbered(const char* stem, size_t i) { return std::string(stem) + "_" + std::to_string(i); }

} // namespace

RoomSceneBuilder::Roots RoomSceneBuilder::Build(const RoomSceneData& data) {
    Roots roots;
    roots.layoutRoot = engine::GameObject::Create(std::string(App::ConfigGameplay::LAYOUT_ROOT));
    engine::GameObject* grounds = Child(roots.layoutRoot, "Ground");
    for (size_t i = 0; i < data.Grounds.size(); ++i) {
        const auto& g = data.Grounds[i];
        auto* collider = Child(grounds, Numbered("Ground", i), g.Center, g.RotationY, App::Layers::GROUND)
                             ->AddComponent<engine::GroundCollider>();
        collider->SetSize(g.Size);
    }
    engine::GameObject* obstacles = Child(roots.layoutRoot, "Obstacles");
    for (size_t i = 0; i < data.Obstacles.size(); ++i) {
        const auto& o = data.Obstacles[i];
        engine::GameObject* go =
            Child(obstacles, Numbered("Obstacle", i), o.Center, o.RotationY, App::Layers::OBSTACLES);
        go->AddComponent<engine::BoxCollider>()->SetSize(o.Size);
        if (o.CameraOccluder) go->SetTag(std::string(App::Tags::CAMERA_OCCLUDER));
    }
    engine::GameObject* markers = Child(roots.layoutRoot, "Markers");
    for (size_t i = 0; i < data.PlayerSpawnpoints.size(); ++i) {
        const auto& p = data.PlayerSpawnpoints[i];
        Child(markers, Numbered("PlayerSpawnpoint", i), p.Position, p.RotationY)
            ->AddComponent<MarkerSpawnPointPlayer>();
    }
    for (size_t i = 0; i < data.Islands.size(); ++i) {
        const auto& p = data.Islands[i];
        Child(markers, Numbered("Island", i), p.Position, p.RotationY)->AddComponent<MarkerSpawnPointIsland>();
    }
    for (size_t i = 0; i < data.Decos.size(); ++i) {
        const auto& d = data.Decos[i];
        auto* marker =
            Child(markers, Numbered("Deco", i), d.Position, d.RotationY)->AddComponent<MarkerSpawnPointDeco>();
        // The cast is unchecked; for data from the scene reader, a number outside the enum has
        // already been replaced by 0.
        marker->DecoCategoryType = static_cast<DungeonDecoCategoryType>(d.Category);
        marker->FixedDecoId = d.FixedDecoId;
    }
    // The scene reader fills in a missing grid, so the graph is left out only for data that
    // reaches Build another way.
    if (data.NavigationGrid) {
        const auto& n = *data.NavigationGrid;
        auto* graph = Child(roots.layoutRoot, "NavigationGraph")->AddComponent<engine::NavigationGraph>();
        graph->Configure(engine::GridGraphSettings{n.Width, n.Depth, n.NodeSize, n.Origin});
    }

    roots.spawnpointRoot = engine::GameObject::Create(std::string(App::ConfigGameplay::SPAWNPOINT_ROOT));
    for (size_t i = 0; i < data.Spawnpoints.size(); ++i) {
        const auto& p = data.Spawnpoints[i];
        Child(roots.spawnpointRoot, Numbered("Spawnpoint", i), p.Position, p.RotationY)
            ->AddComponent<MarkerSpawnPoint>();
    }
    return roots;
}

bool RoomSceneBuilder::BuildScene(std::string_view sceneName) {
    std::optional<std::string> text = RoomTextAssets::Load(std::string(RESOURCE_PATH) + std::string(sceneName));
    std::optional<RoomSceneData> data = text ? RoomSceneReader::Read(*text, sceneName) : std::nullopt;
    if (!data) return false;
    Build(*data);
    return true;
}

void RoomSceneBuilder::Register(std::string sceneName) {
    const std::string name = sceneName;
    // The callback captures a copy of its own, because sceneName is moved from in this same call
    // and the order of evaluating arguments is not fixed. It drops BuildScene's result, so a
    // refused scene shows up just in the log.
    engine::Scenes::Register(std::move(sceneName), [name] { BuildScene(name); });
}

std::vector<std::string> RoomSceneBuilder::RegisterAll() {
    std::vector<std::string> names;
    // The folder is listed without its closing slash, as "RoomScenes".
    for (const std::string& path : engine::Resources::List(RESOURCE_PATH.substr(0, RESOURCE_PATH.size() - 1))) {
        // Keeps the part after the last slash: "RoomScenes/Layout007" gives "Layout007", to which
        // BuildScene later adds the folder again.
        const size_t slash = path.rfind('/');
        std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        // Register takes a copy here, so name is still whole for the move below.
        Register(name);
        names.push_back(std::move(name));
    }
    return names;
}

} // namespace GameLogic
