/*
 * Wraps the scene steps that return routines: each logs its name, then starts the derived scene's
 * hook and waits for it to end.
 */
#include "app/scenes/AbstractScene.h"

#include <typeinfo>

#include "app/scenes/SceneAttribute.h"
#include "engine/Log.h"

namespace App {

// typeid on the dereferenced object gives the derived class, so the line names the real scene.
void AbstractScene::DebugStep(const char* step) const {
    engine::Log::Colored(SceneClassName(typeid(*this)) + " : " + step, "cyan");
}

engine::Routine AbstractScene::BeforeLoadScene(std::any parameter) {
    DebugStep("BeforeLoadScene");
    engine::Routine step = OnBeforeLoadScene(std::move(parameter));
    co_await step;
}

engine::Routine AbstractScene::AfterLoadScene() {
    DebugStep("AfterLoadScene");
    engine::Routine step = OnAfterLoadScene();
    co_await step;
}

engine::Routine AbstractScene::Terminate() {
    DebugStep("Terminate");
    engine::Routine step = OnTerminate();
    co_await step;
}

} // namespace App
