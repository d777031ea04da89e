/*
 * Connects the title's canvas to the menu camera once the scene is loaded.
 */
#include "app/scenes/TitleScene.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/core/Canvas.h"
#include "ui/Binder.h"
#include "ui/IMenuSystem.h"

namespace App {

engine::Routine TitleScene::OnAfterLoadScene() {
    engine::GameObject* canvasObject = engine::GameObject::Find(CANVAS_NAME);
    engine::Canvas* canvas = canvasObject ? canvasObject->GetComponent<engine::Canvas>() : nullptr;
    AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem();
    // A missing canvas is logged, while a missing menu system just leaves the canvas camera as it
    // was.
    if (!canvas)
        engine::Log::Warning("TitleScene: the scene has no \"Canvas\"");
    else if (menus)
        canvas->SetWorldCamera(menus->MenuCamera());
    co_return;
}

} // namespace App
