#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Api {
class ApiContext;
}
namespace AppPlayerView {
class AppPlayerViewContext;
}
namespace GameLogic {
class EventBus;
}

namespace App {

class AppContext;
class Context;
class MasterDownloadSystem;
class SceneSystem;

// Where the application keeps the account, which game server it talks to, and how much of the
// application comes up.
struct CompositionOptions {
    // Holds "persistent/" (master cache, unfinished-run save), "cache/" and the preference file.
    std::filesystem::path folder;
    // The game API server's base address; empty keeps the selection already registered (the
    // local server's, when one runs), else the production entry's.
    std::string serverUrl;
    // Also the menu layer's context after the server layer's (the client; the headless run
    // plays without menus).
    bool menuLayer = false;
};

// The scene components the composition made, for the caller that drives the frames.
struct ComposedServices {
    engine::Ref<AppContext> app;
    engine::Ref<GameLogic::EventBus> logicBus;
    engine::Ref<MasterDownloadSystem> masterDownload;
    engine::Ref<SceneSystem> scenes;
    engine::Ref<Api::ApiContext> api;
    engine::Ref<AppPlayerView::AppPlayerViewContext> menus;
    // The layer contexts coming up, one step a frame; the server's locator is filled once it ends.
    engine::RoutineHandle contextsUp;
};

// The composition root: creates the application-wide services in start-up order and registers
// each once, in the locator of the layer it belongs to (platform, App, GameLogic, Api,
// AppPlayerView). The start-up runs its phases one by one; Compose runs them all.
class AppComposition {
public:
    // The account's folders and preference store, and the named layers.
    static void PrepareStorage(const CompositionOptions& options);
    // The application-wide services, each created and registered in this order: the app
    // context, the app event bus, the server selection, the server clock, the local files, the
    // progression settings, the build facts, the logic event bus, the debug system, the scene
    // system, the asset manager, the master-data download, sound, purchases, login, ads. Each
    // scene component wakes as it is made, so it finds the services made before it.
    static ComposedServices PreMapBindings(const CompositionOptions& options);
    // The master tables from the cache, the account's identifiers, the command processor on the
    // app context and the unfinished-run store (with the run's system factory and room scenes).
    static void CreateLogicServices(const ComposedServices& services);
    // Selects the server for the account, then makes the server layer's context and, when asked,
    // the menu layer's (each a new object named after its class), in this order.
    static std::vector<engine::Ref<Context>> CreateLayerContexts(ComposedServices& services, bool menuLayer);
    // Activates each context and brings it up to its end before the next (one frame a step).
    static engine::Routine ContextInitRoutine(std::vector<engine::Ref<Context>> contexts);

    // Every phase, the contexts coming up on the app context.
    static ComposedServices Compose(const CompositionOptions& options);
    // Empties every locator Compose filled (the server layer's after its context's cleanup).
    static void Decompose(const ComposedServices& services);
};

} // namespace App
