#pragma once
#include <utility>

#include "app/context/ServiceSlot.h"
#include "server/IEventBus.h"
#include "server/api/connector/IAPIConnector.h"

namespace Api {

class ApiContext;

// The server layer's service locator: empty until the API context fills it. The connector and
// the context are scene components and read as empty once destroyed.
class Binder {
public:
    static Api::ApiContext* ApiContext() { return s_apiContext.Get(); }
    template <class T> static void SetApiContext(T&& v) { s_apiContext.Set(std::forward<T>(v)); }

    static Api::IEventBus* EventBus() { return s_eventBus.Get(); }
    template <class T> static void SetEventBus(T&& v) { s_eventBus.Set(std::forward<T>(v)); }

    static Api::IAPIConnector* ApiConnector() { return s_apiConnector.Get(); }
    template <class T> static void SetApiConnector(T&& v) { s_apiConnector.Set(std::forward<T>(v)); }

    static void ClearAll() {
        s_apiContext.Clear();
        s_eventBus.Clear();
        s_apiConnector.Clear();
    }

private:
    static inline App::ServiceSlot<Api::ApiContext> s_apiContext;
    static inline App::ServiceSlot<Api::IEventBus> s_eventBus;
    static inline App::ServiceSlot<Api::IAPIConnector> s_apiConnector;
};

} // namespace Api
