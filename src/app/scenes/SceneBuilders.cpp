/*
 * Registers a builder for each scene name and creates the objects the title and home scenes start
 * with. The scene classes later find these objects by the same name constants, so both sides must
 * keep using them.
 */
#include "app/scenes/SceneBuilders.h"

#include "app/scenes/BattleScene.h"
#include "app/scenes/HomeScene.h"
#include "app/scenes/TitleScene.h"
#include "app/scenes/home/HomeHudController.h"
#include "app/title/TitleSceneFile.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace App {

void SceneBuilders::RegisterAll() {
    engine::Scenes::Register(TitleScene::SCENE_NAME, &BuildTitle);
    engine::Scenes::Register(HomeScene::SCENE_NAME, &BuildHome);
    engine::Scenes::Register(BattleScene::SCENE_NAME, &BuildLayoutLoad);
}

void SceneBuilders::BuildTitle() {
    engine::GameObject* canvas = engine::GameObject::Create(TitleScene::CANVAS_NAME);
    auto* rect = canvas->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no size delta make the rectangle fill its parent.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    // This mode draws through a camera, which TitleScene::OnAfterLoadScene assigns after the load.
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    TitleSceneFile::Build();
}

void SceneBuilders::BuildHome() {
    // HomeScene::OnAfterLoadScene looks up this name and expects the component on the same object.
    engine::GameObject::Create(HomeHudController::OBJECT_NAME)->AddComponent<HomeHudController>();
}

// The room scenes the run loads bring the dungeon's objects; this one has none of its own.
void SceneBuilders::BuildLayoutLoad() {}

} // namespace App
