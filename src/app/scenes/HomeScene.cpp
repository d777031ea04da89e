/*
 * Brings the home screen to life once its scene is loaded: music, the end of the dungeon
 * transition, the dungeon request and the purchase service, in that order. The request's reply is
 * handed to the HUD controller through a callback, after this routine may already have ended.
 */
#include "app/scenes/HomeScene.h"

#include <memory>

#include "app/context/Binder.h"
#include "app/scenes/home/HomeHudController.h"
#include "ui/IIapManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "server/api/dungeon/DungeonApi.h"
#include "server/api/dungeon/DungeonApiResponse.h"
#include "ui/Binder.h"
#include "ui/ISoundSystem.h"
#include "ui/standins/StandIns.h"

namespace App {

engine::Routine HomeScene::OnAfterLoadScene() {
    if (AppPlayerView::ISoundSystem* sound = Binder::SoundSystem())
        if (AppPlayerView::IBgmController* bgm = sound->BgmController())
            bgm->PlayBgm(AppPlayerView::ISoundResource::BGM::Home, 0);

    // The transition system's own controller comes first; the one bound directly is used only when
    // there is no such system.
    if (AppPlayerView::SceneTransitionSystem* transitions = AppPlayerView::Binder::SceneTransitionSystem())
        transitions->DungeonTransitionController()->FinishTransition();
    else if (AppPlayerView::IDungeonTransitionController* transition =
                 AppPlayerView::Binder::DungeonTransitionController())
        transition->FinishTransition();

    // The reply may come after the home screen is gone (a scene switch in between): the
    // controller is held weakly and a gone one is skipped.
    engine::GameObject* hudObject = engine::GameObject::Find(HomeHudController::OBJECT_NAME);
    engine::Ref<HomeHudController> controller(hudObject ? hudObject->GetComponent<HomeHudController>() : nullptr);
    if (!controller) engine::Log::Error("HomeScene: the scene has no \"HomeHudController\"");
    Api::DungeonApi dungeons;
    dungeons.SetSucceededAction([controller](const std::shared_ptr<Api::Response>& response) {
        HomeHudController* hud = controller.Get();
        if (!hud) {
            engine::Log::Warning("HomeScene: the home screen is gone; the dungeon list is not shown");
            return;
        }
        // A reply of another type becomes null in the cast, and the controller then falls back to
        // the master table.
        hud->InitializeDungeonSelect(std::dynamic_pointer_cast<Api::DungeonApiResponse>(response));
    });
    dungeons.Request();

    if (AppPlayerView::IIapManager* iap = Binder::IapManager()) iap->Initialize();
    // Nothing here suspends, but this statement is what makes the function a coroutine and so
    // gives it a routine to return.
    co_return;
}

} // namespace App
