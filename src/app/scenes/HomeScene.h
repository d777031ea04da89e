#pragma once
#include "app/scenes/AbstractScene.h"
#include "app/scenes/SceneAttribute.h"

namespace App {

// The home screen: its scene file holds the "HomeHudController".
class HomeScene final : public AbstractScene, public SceneAttribute<Scene::Home> {
public:
    static constexpr const char* SCENE_NAME = "Home";

    std::string GetSceneName() const override { return SCENE_NAME; }
    Scene GetScene() const override { return SceneValue; }

protected:
    // The home music, the end of the dungeon transition, the dungeon list from "Dungeon" for the
    // home screen, and the purchase service; nothing is waited for.
    engine::Routine OnAfterLoadScene() override;
};

} // namespace App
