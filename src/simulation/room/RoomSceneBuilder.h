#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "simulation/room/RoomSceneData.h"

namespace engine {
class GameObject;
}

namespace GameLogic {

// Builds a room scene from its level data, as the room load expects it: "LayoutRoot" with the
// ground regions, the obstacles, the hero spawn, island and decoration markers and the
// navigation graph (configured, not scanned); "SpawnpointRoot" with one child per character
// spawn point.
class RoomSceneBuilder {
public:
    static constexpr std::string_view RESOURCE_PATH = "RoomScenes/";

    struct Roots {
        engine::GameObject* layoutRoot = nullptr;
        engine::GameObject* spawnpointRoot = nullptr;
    };
    static Roots Build(const RoomSceneData& data);

    // Reads "RoomScenes/" + the scene name and builds it; nothing is built (and the reason is
    // logged) when the data is missing or refused.
    static bool BuildScene(std::string_view sceneName);
    // Registers every scene of the built-in "RoomScenes" folder with the engine under its name
    // (Layout001, ...); returns the names.
    static std::vector<std::string> RegisterAll();
    static void Register(std::string sceneName);
};

} // namespace GameLogic
