#pragma once
#include <utility>

#include "app/context/ServiceSlot.h"
#include "ui/IEventBus.h"
#include "ui/IMenuSystem.h"
#include "ui/ITelopManager.h"

namespace AppPlayerView {

// The menu layer's service locator: filled by the menu context, read by every layer. A slot
// holding a scene component reads as empty once the component is destroyed.
class Binder {
public:
    static IMenuSystem* MenuSystem() { return s_menuSystem.Get(); }
    template <class T>
    static void SetMenuSystem(T&& v) { s_menuSystem.Set(std::forward<T>(v)); }

    static IEventBus* EventBus() { return s_eventBus.Get(); }
    template <class T>
    static void SetEventBus(T&& v) { s_eventBus.Set(std::forward<T>(v)); }

    static ITelopManager* TelopManager() { return s_telopManager.Get(); }
    template <class T>
    static void SetTelopManager(T&& v) { s_telopManager.Set(std::forward<T>(v)); }

    static void ClearAll() {
        s_menuSystem.Clear();
        s_eventBus.Clear();
        s_telopManager.Clear();
    }

private:
    static inline App::ServiceSlot<IMenuSystem> s_menuSystem;
    static inline App::ServiceSlot<IEventBus> s_eventBus;
    static inline App::ServiceSlot<ITelopManager> s_telopManager;
};

} // namespace AppPlayerView
