/*
 * Connects the server layer's error events to dialogs, and the dialogs' buttons back to that
 * layer. An error event reaches its handler, which opens a dialog whose action carries just the
 * error code; pressing the button then reports the end of the connection, asks for a resend, loads
 * the title or quits. Menus, buses and systems are looked up again at each use, not kept, so one
 * that is absent at that moment is skipped. The binder has no state of its own in these steps, and
 * the bindings are meant to be made once, since a second pass would answer each error twice.
 */
#include "app/events/EventMapBinder.h"

#include "app/context/Binder.h"
#include "app/context/IEventBus.h"
#include "app/context/ISceneSystem.h"
#include "engine/Log.h"
#include "foundation/scene/EngineUtils.h"
#include "server/Binder.h"
#include "server/IEventBus.h"
#include "ui/Binder.h"
#include "ui/ISoundSystem.h"
#include "ui/menus/dialogs/CommonButtonMessageMenu.h"
#include "ui/menus/dialogs/CommonMessageMenu.h"
#include "ui/menus/dialogs/ConfirmMenu.h"
#include "ui/menus/dialogs/MaintenanceMenu.h"
#include "ui/standins/StandIns.h"

namespace App {

namespace {
using AppPlayerView::CommonButtonMessageMenu;
using AppPlayerView::CommonMessageMenu;
using AppPlayerView::ConfirmMenu;
using AppPlayerView::MaintenanceMenu;
using AppPlayerView::MenuSize;
using AppPlayerView::TextAnchor;

// A null layer is logged here, so callers need no message of their own and merely leave the dialog
// out.
AppPlayerView::IModalMenuSystem* Modal() {
    AppPlayerView::IModalMenuSystem* modal = AppPlayerView::Binder::ModalMenuSystem();
    if (!modal) engine::Log::Error("EventMapBinder: no modal layer for the error dialog");
    return modal;
}

AppPlayerView::IMenuSystem* Stack() {
    AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem();
    if (!menus) engine::Log::Error("EventMapBinder: no menu stack for the error dialog");
    return menus;
}
} // namespace

// The temporary pointer is the sole owner until the handlers copy it. It has to be a shared_ptr,
// because shared_from_this throws on an object that no shared_ptr owns.
void EventMapBinder::Execute() { std::make_shared<EventMapBinder>()->EventMapBindings(); }

void EventMapBinder::EventMapBindings() {
    IEventBus* appBus = Binder::EventBus();
    Api::IEventBus* apiBus = Api::Binder::EventBus();
    std::shared_ptr<EventMapBinder> self = shared_from_this();
    if (appBus)
        appBus->OnMidpointLoadScene().Subscribe([](IScene*, IScene*) {
            // Subscribed ahead of the camera handler below. Handlers run in subscription order, so
            // the old menus are deleted before the camera settings are applied.
            if (AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem()) menus->DeleteAll();
        });
    if (apiBus) {
        // Each handler holds its own copy of self, which keeps the binder alive for as long as the
        // bus keeps the subscription.
        apiBus->OnConnectCommonError().Subscribe(
            [self](int32_t c, const std::string& m, const std::string& t) { self->OnConnectCommonError(c, m, t); });
        apiBus->OnConnectBackTitleError().Subscribe(
            [self](int32_t c, const std::string& m, const std::string& t) { self->OnConnectBackTitleError(c, m, t); });
        apiBus->OnConnectMaintenanceError().Subscribe(
            [self](int32_t c, const std::string& m) { self->OnConnectMaintenanceError(c, m); });
        apiBus->OnConnectShutDownError().Subscribe(
            [self](int32_t c, const std::string& m, const std::string& t) { self->OnConnectShutDownError(c, m, t); });
        apiBus->OnConnectErrorRetry().Subscribe(
            [self](int32_t c, const std::string& m, const std::string& t) { self->OnConnectErrorRetry(c, m, t); });
        apiBus->OnConnectBanError().Subscribe(
            [self](int32_t c, const std::string& m, const std::string& t) { self->OnConnectBanError(c, m, t); });
        apiBus->OnUserTakeOverError().Subscribe(
            [self](int32_t c, const std::string& m, const std::string& t) { self->OnUserTakeOverError(c, m, t); });
    }
    if (appBus)
        appBus->OnMidpointLoadScene().Subscribe(
            [self](IScene* from, IScene* to) { self->OnMidpointLoadScene(from, to); });
}

// Without a sound system or effect controller the error is silent, and the dialog still follows.
void EventMapBinder::PlayErrorSound() {
    if (AppPlayerView::ISoundSystem* sound = Binder::SoundSystem())
        if (AppPlayerView::ISeController* se = sound->SeController())
            se->PlaySe(AppPlayerView::ISoundResource::SE::No_15_Error, false);
}

void EventMapBinder::EndConnect(int32_t code) {
    if (Api::IEventBus* bus = Api::Binder::EventBus()) bus->ErrorEndConnect(code);
}

// The scene system drops a request made while a switch is running, so this call does not guarantee
// that the title appears.
void EventMapBinder::LoadTitle() {
    if (ISceneSystem* scenes = Binder::SceneSystem()) scenes->LoadScene(Scene::Title, {});
}

// The connection is ended by the dialog's action, not on arrival of the error, so the server layer
// hears nothing until the player answers.
void EventMapBinder::OnConnectCommonError(int32_t code, const std::string& message, const std::string& title) {
    PlayErrorSound();
    if (auto* modal = Modal())
        modal->TransitionToModalMenu<CommonMessageMenu>(CommonMessageMenu::MakeMenuFormat(
            MenuSize::Minimum, title, message, [code] { EndConnect(code); }, TextAnchor::MiddleCenter));
}

void EventMapBinder::OnConnectBackTitleError(int32_t code, const std::string& message, const std::string& title) {
    PlayErrorSound();
    if (auto* modal = Modal())
        modal->TransitionToModalMenu<CommonMessageMenu>(CommonMessageMenu::MakeMenuFormat(
            MenuSize::Minimum, title, message,
            [code] {
                // The server layer is told first, so its requests are settled before the switch to
                // the title begins.
                EndConnect(code);
                LoadTitle();
            },
            TextAnchor::UpperLeft));
}

// Unlike the other handlers, this one plays no sound and passes no action: the menu gets the
// message alone.
void EventMapBinder::OnConnectMaintenanceError(int32_t /*code*/, const std::string& message) {
    if (auto* modal = Modal()) modal->TransitionToModalMenu<MaintenanceMenu>(message);
}

// The server's code and texts are ignored in favour of the fixed title and message, and the button
// quits instead of ending the connection.
void EventMapBinder::OnConnectShutDownError(int32_t /*code*/, const std::string& /*message*/,
                                            const std::string& /*title*/) {
    PlayErrorSound();
    // Its only way on: it must not be lost to a transition that happens to run.
    if (auto* menus = Stack())
        menus->TransitionToMenuWhenReady<CommonButtonMessageMenu>(CommonButtonMessageMenu::MakeButtonMenuFormat(
            MenuSize::S, SHUT_DOWN_TITLE, SHUT_DOWN_MESSAGE, {}, [] { EngineUtils::QuitApplication(); },
            TextAnchor::MiddleCenter));
}

void EventMapBinder::OnConnectErrorRetry(int32_t code, const std::string& message, const std::string& title) {
    PlayErrorSound();
    if (auto* modal = Modal())
        modal->TransitionToModalMenu<ConfirmMenu>(ConfirmMenu::MakeMenuFormat(
            MenuSize::Minimum, title, message,
            [code] {
                // The first action resends and leaves the scene as it is; the second gives up and
                // returns to the title.
                if (Api::IEventBus* bus = Api::Binder::EventBus()) bus->ErrorReconnect(code);
            },
            [code] {
                EndConnect(code);
                LoadTitle();
            },
            ConfirmMenu::DEFAULT_YES_BUTTON_TEXT, ConfirmMenu::DEFAULT_NO_BUTTON_TEXT, TextAnchor::MiddleCenter, true));
}

void EventMapBinder::OnConnectBanError(int32_t code, const std::string& message, const std::string& title) {
    PlayErrorSound();
    if (auto* modal = Modal())
        modal->TransitionToModalMenu<CommonButtonMessageMenu>(CommonButtonMessageMenu::MakeButtonMenuFormat(
            MenuSize::M, title, message, {},
            [code] {
                EndConnect(code);
                LoadTitle();
            },
            TextAnchor::MiddleCenter));
}

void EventMapBinder::OnUserTakeOverError(int32_t code, const std::string& message, const std::string& /*title*/) {
    PlayErrorSound();
    // Ended before the dialog opens, so the requests are settled even if there is no menu stack or
    // the player never answers.
    EndConnect(code);
    if (auto* menus = Stack()) menus->TransitionToMenuWhenReady<AppPlayerView::TakeOverErrorMenu>(message);
}

void EventMapBinder::OnMidpointLoadScene(IScene* from, IScene* to) {
    // Passes only when leaving battle: Battle to Home goes on, while Title to Home and Battle to
    // Battle return. A null from, as on the first switch, counts as not battle.
    if (!IsBattleScene(from) || IsBattleScene(to)) return;
    if (AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem()) menus->ApplyCameraOfOutGameSettings();
}

} // namespace App
