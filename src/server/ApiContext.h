#pragma once
#include "app/context/Context.h"

namespace Api {

// The server layer's context: creates the event bus, then (a frame later, so that the
// connector's own subscriptions find the bus) the connector, and registers both.
class ApiContext final : public App::Context {
public:
    engine::Routine mapBindings(bool allocatePersistentObjectPools) override;
    void onInitialize() override {}
    // Clears the context and the connector from the locator and destroys the connector; the
    // event bus stays registered, with its subscribers.
    void onCleanup() override;
};

} // namespace Api
