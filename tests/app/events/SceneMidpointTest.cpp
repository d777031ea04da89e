/*
 * Raises the midpoint event of a scene switch by hand for four pairs of scenes and checks what the
 * bound handlers do to the menus and their camera. No scene is loaded: the scene objects serve
 * only as the event's two arguments.
 */
#include <gtest/gtest.h>

#include "app/context/Binder.h"
#include "app/context/EventBus.h"
#include "app/events/EventMapBinder.h"
#include "app/scenes/BattleScene.h"
#include "app/scenes/HomeScene.h"
#include "app/scenes/TitleScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/view/Camera.h"
#include "ui/Binder.h"
#include "ui/EventBus.h"
#include "ui/menus/MenuSystem.h"
#include "ui/menus/dialogs/CommonMessageMenu.h"
#include "ui/menus/dialogs/DialogTemplates.h"

namespace {

TEST(SceneMidpoint, EverySwitchDeletesTheMenusAndLeavingBattleResetsTheCamera) {
    engine::Engine engine;
    auto appBus = std::make_shared<App::EventBus>();
    App::Binder::SetEventBus(appBus);
    AppPlayerView::Binder::SetEventBus(std::make_shared<AppPlayerView::EventBus>());
    AppPlayerView::MenuSystem::RegisterTemplates();
    AppPlayerView::DialogTemplates::RegisterAll();
    auto* menus = engine::GameObject::Create("MenuSystem")->AddComponent<AppPlayerView::MenuSystem>();
    AppPlayerView::Binder::SetMenuSystem(menus);
    App::TitleScene title;
    App::HomeScene home;
    App::BattleScene battle;
    App::EventMapBinder::Execute();

    struct Case {
        const char* name;
        App::IScene* from;
        App::IScene* to;
        // True only for battle to home; a battle that follows a battle keeps the camera where it
        // is.
        bool cameraReset;
    };
    const Case cases[] = {
        {"title to home", &title, &home, false},
        {"home to battle", &home, &battle, false},
        {"battle to home", &battle, &home, true},
        {"battle to battle", &battle, &battle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menus->TransitionToMenu<AppPlayerView::CommonMessageMenu>(
            AppPlayerView::CommonMessageMenu::MakeMenuFormat(AppPlayerView::MenuSize::S, "t", "m"));
        // A third of a second of frames, so that the menu is well into or past its opening.
        engine.StepFrames(10, 1.0 / 30);
        // Moved off the origin first, otherwise a reset could not be told from a camera left
        // alone.
        menus->MenuCamera()->transform()->SetLocalPosition({1, 2, 3});
        appBus->MidpointLoadScene(c.from, c.to);
        EXPECT_EQ(menus->CachedMenuCount(), 0u);
        EXPECT_TRUE(menus->StackedMenus().empty());
        EXPECT_EQ(menus->MenuCamera()->transform()->localPosition() == (engine::Vector3{0, 0, 0}), c.cameraReset);
        engine.StepFrames(1, 1.0 / 30);
    }
    // The bindings are made through static calls, so they are cleared by hand while the engine and
    // the menus still exist.
    AppPlayerView::Binder::ClearAll();
    App::Binder::ClearAll();
}

} // namespace
