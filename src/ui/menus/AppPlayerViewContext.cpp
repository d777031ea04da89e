/*
 * Builds the menu layer's services in a fixed order, spread over frames, and publishes each
 * through Binder. RegisterTemplates has to run before mapBindings, because the templated services
 * are instantiated by path. Until its step has run, a service is not yet set in Binder, so code
 * that runs during start-up has to allow for null.
 */
#include "ui/menus/AppPlayerViewContext.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "ui/Binder.h"
#include "ui/EventBus.h"
#include "ui/input/InputSystem.h"
#include "ui/menus/MenuSystem.h"
#include "ui/menus/ModalMenuSystem.h"
#include "ui/menus/debug/AddWalletMenu.h"
#include "ui/menus/dialogs/DialogTemplates.h"
#include "ui/menus/indicators/ConnectingViewSystem.h"
#include "ui/menus/indicators/DeviceStatusBar.h"
#include "ui/standins/StandIns.h"

namespace AppPlayerView {

namespace {
// A persistent object under the context, from a template, with its T.
template <class T> T* PersistentFromTemplate(App::Context& context, const char* path) {
    // When the template cannot be instantiated the result is null, and the callers store that null
    // in Binder. The service is then absent and start-up carries on.
    engine::GameObject* go = engine::Templates::Instantiate(path, nullptr);
    if (!go) return nullptr;
    return context.createPersistentSceneObject<T>(go, context.transform());
}
} // namespace

void AppPlayerViewContext::RegisterTemplates() {
    MenuSystem::RegisterTemplates();
    DialogTemplates::RegisterAll();
    AddWalletMenu::RegisterTemplate();
    // A template already registered under this path is kept. The path equals
    // InputSystem::TemplatePath, which is where RegisterTemplate puts its own.
    if (!engine::Templates::Has(INPUT_SYSTEM_TEMPLATE)) InputSystem::RegisterTemplate();
    ConnectingViewSystem::RegisterTemplate();
    DeviceStatusBar::RegisterTemplate();
    RegisterStandInTemplates();
}

// Each co_await ends one frame's share of the work, so a new service should go after the ones it
// looks up in Binder while it wakes or is enabled.
engine::Routine AppPlayerViewContext::mapBindings(bool /*allocatePersistentObjectPools*/) {
    engine::Transform* root = transform();
    Binder::SetAppPlayerViewContext(this);
    // The event bus comes before the services because some subscribe as they are enabled:
    // InputSystem::OnEnable skips its subscriptions when there is no bus.
    Binder::SetEventBus(std::make_shared<EventBus>());
    co_await engine::NextFrame{};

    Binder::SetAccessoryStorage(createPersistentSceneObject<AccessoryStorage>(root));
    co_await engine::NextFrame{};

    // The stack makes its menu camera as it is created, for the status bar and the ticker.
    engine::GameObject* menuObject = engine::GameObject::Create("MenuSystem");
    MenuSystem* menus = createPersistentSceneObject<MenuSystem>(menuObject, root);
    menuObject->transform()->SetLocalPosition({0, MENU_SYSTEM_Y, 0});
    Binder::SetMenuSystem(menus);
    Binder::SetModalMenuSystem(createPersistentSceneObject<ModalMenuSystem>(root));
    co_await engine::NextFrame{};

    // Needs the event bus set above. The template carries both the event system and the service,
    // and the context keeps the object.
    Binder::SetInputSystem(PersistentFromTemplate<InputSystem>(*this, INPUT_SYSTEM_TEMPLATE));
    co_await engine::NextFrame{};

    Binder::SetNotificationSystem(createPersistentSceneObject<NotificationSystem>(root));
    co_await engine::NextFrame{};

    Binder::SetWebViewSystem(createPersistentSceneObject<WebViewSystem>(root));
    co_await engine::NextFrame{};

    // Made in the current scene and not kept: the app's sound service is the frame's own.
    if (engine::Templates::Has(SOUND_SYSTEM_TEMPLATE)) engine::Templates::Instantiate(SOUND_SYSTEM_TEMPLATE, nullptr);
    co_await engine::NextFrame{};

    Binder::SetDeviceStatusBar(PersistentFromTemplate<DeviceStatusBar>(*this, DeviceStatusBar::TEMPLATE_PATH));
    Binder::SetConnectingViewSystem(
        PersistentFromTemplate<ConnectingViewSystem>(*this, ConnectingViewSystem::TEMPLATE_PATH));
    co_await engine::NextFrame{};

    Binder::SetTutorialSystem(createPersistentSceneObject<TutorialSystem>(root));
    Binder::SetTelopManager(PersistentFromTemplate<TelopManager>(*this, TelopManager::TEMPLATE_PATH));
    SceneTransitionSystem* transitions =
        PersistentFromTemplate<SceneTransitionSystem>(*this, SceneTransitionSystem::TEMPLATE_PATH);
    Binder::SetSceneTransitionSystem(transitions);
    // One object fills both roles. Without it the dungeon controller binding is left as it was,
    // while the scene transition binding becomes null.
    if (transitions) Binder::SetDungeonTransitionController(transitions);
    co_await engine::NextFrame{};
}

void AppPlayerViewContext::onCleanup() {
    // Once the menu system binding is null, Menu::CloseMenu does nothing and HudScaler falls back
    // to the default ratio.
    Binder::SetAppPlayerViewContext(nullptr);
    Binder::SetInputSystem(nullptr);
    Binder::SetMenuSystem(nullptr);
    Binder::SetAccessoryStorage(nullptr);
}

} // namespace AppPlayerView
