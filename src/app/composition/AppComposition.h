#pragma once
#include <filesystem>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Api {
class ApiContext;
}
namespace GameLogic {
class EventBus;
}

namespace App {

class AppContext;
class MasterDownloadSystem;

// Where the application keeps the account and which game server it talks to.
struct CompositionOptions {
    // Holds "persistent/" (master cache, unfinished-run save), "cache/" and the preference file.
    std::filesystem::path folder;
    // The game API server's base address; empty keeps the selection already registered (the
    // local server's, when one runs).
    std::string serverUrl;
};

// The scene components the composition made, for the caller that drives the frames.
struct ComposedServices {
    engine::Ref<AppContext> app;
    engine::Ref<GameLogic::EventBus> logicBus;
    engine::Ref<MasterDownloadSystem> masterDownload;
    engine::Ref<Api::ApiContext> api;
    // The layer contexts coming up, one step a frame; the server's locator is filled once it ends.
    engine::RoutineHandle contextsUp;
};

// The composition root: creates the application-wide services in start-up order and registers
// each once, in the locator of the layer it belongs to (platform, App, GameLogic, Api).
class AppComposition {
public:
    static ComposedServices Compose(const CompositionOptions& options);
    // Empties every locator Compose filled (the server layer's after its context's cleanup).
    static void Decompose(const ComposedServices& services);
};

} // namespace App
