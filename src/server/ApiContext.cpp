/*
 * Fills Binder in steps spread over frames and takes the connector down again on cleanup.
 */
#include "server/ApiContext.h"

#include <memory>

#include "server/Binder.h"
#include "server/EventBus.h"
#include "server/api/connector/APIConnector.h"

namespace Api {

engine::Routine ApiContext::mapBindings(bool /*allocatePersistentObjectPools*/) {
    Binder::SetApiContext(this);
    Binder::SetEventBus(std::make_shared<EventBus>());
    co_await engine::NextFrame{};
    Binder::SetApiConnector(createPersistentSceneObject<APIConnector>(Tm()));
    co_await engine::NextFrame{};
}

void ApiContext::onCleanup() {
    Binder::SetApiContext(nullptr);
    // The slot yields the interface, so the cast recovers the component to destroy. This must
    // precede clearing the slot; an empty slot gives null and skips the call.
    if (auto* connector = dynamic_cast<APIConnector*>(Binder::ApiConnector())) destroyPersistentSceneObject(connector);
    Binder::SetApiConnector(nullptr);
}

} // namespace Api
