#pragma once
#include <utility>

#include "app/context/ServiceSlot.h"
#include "ui/IConnectingViewSystem.h"
#include "ui/IDungeonTransitionController.h"
#include "ui/IEventBus.h"
#include "ui/IMenuSystem.h"
#include "ui/IReceiveEquipmentMenu.h"
#include "ui/ITelopManager.h"

namespace AppPlayerView {

// The menu layer's service locator: filled by the menu context, read by every layer. A slot
// holding a scene component reads as empty once the component is destroyed.
class Binder {
public:
    static IMenuSystem* MenuSystem() { return s_menuSystem.Get(); }
    template <class T> static void SetMenuSystem(T&& v) { s_menuSystem.Set(std::forward<T>(v)); }

    static IEventBus* EventBus() { return s_eventBus.Get(); }
    template <class T> static void SetEventBus(T&& v) { s_eventBus.Set(std::forward<T>(v)); }

    static IMenuSystem* ModalMenuSystem() { return s_modalMenuSystem.Get(); }
    template <class T> static void SetModalMenuSystem(T&& v) { s_modalMenuSystem.Set(std::forward<T>(v)); }

    static IConnectingViewSystem* ConnectingViewSystem() { return s_connectingViewSystem.Get(); }
    template <class T> static void SetConnectingViewSystem(T&& v) { s_connectingViewSystem.Set(std::forward<T>(v)); }

    static IDungeonTransitionController* DungeonTransitionController() { return s_dungeonTransitionController.Get(); }
    template <class T> static void SetDungeonTransitionController(T&& v) {
        s_dungeonTransitionController.Set(std::forward<T>(v));
    }

    static ITelopManager* TelopManager() { return s_telopManager.Get(); }
    template <class T> static void SetTelopManager(T&& v) { s_telopManager.Set(std::forward<T>(v)); }

    static IReceiveEquipmentMenu* ReceiveEquipmentMenu() { return s_receiveEquipmentMenu.Get(); }
    template <class T> static void SetReceiveEquipmentMenu(T&& v) { s_receiveEquipmentMenu.Set(std::forward<T>(v)); }

    static void ClearAll() {
        s_menuSystem.Clear();
        s_eventBus.Clear();
        s_modalMenuSystem.Clear();
        s_connectingViewSystem.Clear();
        s_dungeonTransitionController.Clear();
        s_telopManager.Clear();
        s_receiveEquipmentMenu.Clear();
    }

private:
    static inline App::ServiceSlot<IMenuSystem> s_menuSystem;
    static inline App::ServiceSlot<IEventBus> s_eventBus;
    static inline App::ServiceSlot<IMenuSystem> s_modalMenuSystem;
    static inline App::ServiceSlot<IConnectingViewSystem> s_connectingViewSystem;
    static inline App::ServiceSlot<IDungeonTransitionController> s_dungeonTransitionController;
    static inline App::ServiceSlot<ITelopManager> s_telopManager;
    static inline App::ServiceSlot<IReceiveEquipmentMenu> s_receiveEquipmentMenu;
};

} // namespace AppPlayerView
