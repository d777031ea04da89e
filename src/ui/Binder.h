/*
 * Holds one static slot per menu layer service and gives access to it through a getter and a
 * setter, with no Binder object needed. A setter forwards its argument into the slot, a getter
 * returns the plain pointer the slot yields at that moment, and ClearAll empties the slots
 * together. The getters do not create a service on demand, so a service has to be set before its
 * first use, and a caller that may run before that or after ClearAll has to allow for an empty
 * slot.
 */
#pragma once
#include <utility>

#include "app/context/ServiceSlot.h"
#include "ui/IConnectingViewSystem.h"
#include "ui/IDungeonTransitionController.h"
#include "ui/IEventBus.h"
#include "ui/IMenuSystem.h"
#include "ui/IModalMenuSystem.h"
#include "ui/IReceiveEquipmentMenu.h"
#include "ui/ITelopManager.h"

namespace AppPlayerView {

// Services that only the menu layer and the layers above it call, held by their own class.
class AppPlayerViewContext;
// Declarations are enough here because the getters only hand out pointers; a caller that goes on
// to use one of these services includes the header of its class itself.
class InputSystem;
class AccessoryStorage;
class NotificationSystem;
class WebViewSystem;
class DeviceStatusBar;
class TutorialSystem;
class SceneTransitionSystem;

// The menu layer's service locator: filled by the menu context one step a frame, read by
// every layer (lower layers through the I... interfaces). A slot holding a scene component
// reads as empty once the component is destroyed.
class Binder {
public:
    // Within Binder this name means the method, which hides the class of the same name, so the
    // type has to be written with its namespace. The same holds for the other getters named after
    // their class, such as InputSystem and TutorialSystem.
    static AppPlayerView::AppPlayerViewContext* AppPlayerViewContext() { return s_appPlayerViewContext.Get(); }
    // T&& is a forwarding reference: a temporary or moved argument reaches the slot as an rvalue,
    // a named one as an lvalue. Dropping std::forward would turn each argument into an lvalue,
    // which a move-only owner could not be passed as.
    template <class T> static void SetAppPlayerViewContext(T&& v) { s_appPlayerViewContext.Set(std::forward<T>(v)); }

    // This is the bus of ui/IEventBus.h, with the menu and gesture events; gameplay events go
    // through the bus of the gameplay Binder.
    static IEventBus* EventBus() { return s_eventBus.Get(); }
    template <class T> static void SetEventBus(T&& v) { s_eventBus.Set(std::forward<T>(v)); }

    static AppPlayerView::InputSystem* InputSystem() { return s_inputSystem.Get(); }
    template <class T> static void SetInputSystem(T&& v) { s_inputSystem.Set(std::forward<T>(v)); }

    // Services with an interface are handed out as that interface, so callers do not depend on the
    // class behind it.
    static IMenuSystem* MenuSystem() { return s_menuSystem.Get(); }
    template <class T> static void SetMenuSystem(T&& v) { s_menuSystem.Set(std::forward<T>(v)); }

    static IModalMenuSystem* ModalMenuSystem() { return s_modalMenuSystem.Get(); }
    template <class T> static void SetModalMenuSystem(T&& v) { s_modalMenuSystem.Set(std::forward<T>(v)); }

    static AppPlayerView::AccessoryStorage* AccessoryStorage() { return s_accessoryStorage.Get(); }
    template <class T> static void SetAccessoryStorage(T&& v) { s_accessoryStorage.Set(std::forward<T>(v)); }

    static AppPlayerView::NotificationSystem* NotificationSystem() { return s_notificationSystem.Get(); }
    template <class T> static void SetNotificationSystem(T&& v) { s_notificationSystem.Set(std::forward<T>(v)); }

    static AppPlayerView::WebViewSystem* WebViewSystem() { return s_webViewSystem.Get(); }
    template <class T> static void SetWebViewSystem(T&& v) { s_webViewSystem.Set(std::forward<T>(v)); }

    static AppPlayerView::DeviceStatusBar* DeviceStatusBar() { return s_deviceStatusBar.Get(); }
    template <class T> static void SetDeviceStatusBar(T&& v) { s_deviceStatusBar.Set(std::forward<T>(v)); }

    static ITelopManager* TelopManager() { return s_telopManager.Get(); }
    template <class T> static void SetTelopManager(T&& v) { s_telopManager.Set(std::forward<T>(v)); }

    static IConnectingViewSystem* ConnectingViewSystem() { return s_connectingViewSystem.Get(); }
    template <class T> static void SetConnectingViewSystem(T&& v) { s_connectingViewSystem.Set(std::forward<T>(v)); }

    static AppPlayerView::TutorialSystem* TutorialSystem() { return s_tutorialSystem.Get(); }
    template <class T> static void SetTutorialSystem(T&& v) { s_tutorialSystem.Set(std::forward<T>(v)); }

    static AppPlayerView::SceneTransitionSystem* SceneTransitionSystem() { return s_sceneTransitionSystem.Get(); }
    template <class T> static void SetSceneTransitionSystem(T&& v) { s_sceneTransitionSystem.Set(std::forward<T>(v)); }

    // The dungeon entry and exit transition that the scene transition service holds.
    static IDungeonTransitionController* DungeonTransitionController() { return s_dungeonTransitionController.Get(); }
    // This slot is separate from the scene transition slot: setting or replacing one leaves the
    // other as it was.
    template <class T> static void SetDungeonTransitionController(T&& v) {
        s_dungeonTransitionController.Set(std::forward<T>(v));
    }

    static IReceiveEquipmentMenu* ReceiveEquipmentMenu() { return s_receiveEquipmentMenu.Get(); }
    template <class T> static void SetReceiveEquipmentMenu(T&& v) { s_receiveEquipmentMenu.Set(std::forward<T>(v)); }

    // Empties the slots in the order of their declaration, the context first, not in reverse. The
    // slots are static and outlive any scene, so a newly added slot needs its line here too, or it
    // would keep its service after the others are gone.
    static void ClearAll() {
        s_appPlayerViewContext.Clear();
        s_eventBus.Clear();
        s_inputSystem.Clear();
        s_menuSystem.Clear();
        s_modalMenuSystem.Clear();
        s_accessoryStorage.Clear();
        s_notificationSystem.Clear();
        s_webViewSystem.Clear();
        s_deviceStatusBar.Clear();
        s_telopManager.Clear();
        s_connectingViewSystem.Clear();
        s_tutorialSystem.Clear();
        s_sceneTransitionSystem.Clear();
        s_dungeonTransitionController.Clear();
        s_receiveEquipmentMenu.Clear();
    }

private:
    // static inline gives the whole program a single instance of each slot although the header is
    // included in many places, with no definition needed in a .cpp file.
    static inline App::ServiceSlot<AppPlayerView::AppPlayerViewContext> s_appPlayerViewContext;
    static inline App::ServiceSlot<IEventBus> s_eventBus;
    static inline App::ServiceSlot<AppPlayerView::InputSystem> s_inputSystem;
    static inline App::ServiceSlot<IMenuSystem> s_menuSystem;
    static inline App::ServiceSlot<IModalMenuSystem> s_modalMenuSystem;
    static inline App::ServiceSlot<AppPlayerView::AccessoryStorage> s_accessoryStorage;
    static inline App::ServiceSlot<AppPlayerView::NotificationSystem> s_notificationSystem;
    static inline App::ServiceSlot<AppPlayerView::WebViewSystem> s_webViewSystem;
    static inline App::ServiceSlot<AppPlayerView::DeviceStatusBar> s_deviceStatusBar;
    static inline App::ServiceSlot<ITelopManager> s_telopManager;
    static inline App::ServiceSlot<IConnectingViewSystem> s_connectingViewSystem;
    static inline App::ServiceSlot<AppPlayerView::TutorialSystem> s_tutorialSystem;
    static inline App::ServiceSlot<AppPlayerView::SceneTransitionSystem> s_sceneTransitionSystem;
    static inline App::ServiceSlot<IDungeonTransitionController> s_dungeonTransitionController;
    static inline App::ServiceSlot<IReceiveEquipmentMenu> s_receiveEquipmentMenu;
};

} // namespace AppPlayerView
