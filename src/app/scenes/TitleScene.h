#pragma once
#include "app/scenes/AbstractScene.h"
#include "app/scenes/SceneAttribute.h"

namespace App {

// The title: its scene file holds the "Canvas" and the title chain's objects.
class TitleScene final : public AbstractScene, public SceneAttribute<Scene::Title> {
public:
    static constexpr const char* SCENE_NAME = "Title";
    static constexpr const char* CANVAS_NAME = "Canvas";

    std::string GetSceneName() const override { return SCENE_NAME; }
    Scene GetScene() const override { return SceneValue; }

protected:
    // The canvas is seen through the menu camera.
    engine::Routine OnAfterLoadScene() override;
};

} // namespace App
