#pragma once
#include <any>
#include <string>

#include "app/context/ISceneSystem.h"
#include "engine/Routine.h"

namespace App {

// One of the app's scenes as the scene system switches them (the scene events pass these).
class IScene {
public:
    virtual ~IScene() = default;
    virtual std::string GetSceneName() const = 0;
    // The steps of a switch; each ends at once unless the scene has work to wait for.
    virtual engine::Routine BeforeLoadScene(std::any /*parameter*/) { co_return; }
    virtual engine::Routine AfterLoadScene() { co_return; }
    virtual engine::Routine Terminate() { co_return; }
    // Once per frame while the scene is current.
    virtual void Update() {}
    // Which scene this is, so that layers below the scene classes can tell the battle scene.
    virtual Scene GetScene() const = 0;

    static bool IsBattle(const IScene* scene) { return scene && scene->GetScene() == Scene::Battle; }
};

} // namespace App
