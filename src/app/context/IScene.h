#pragma once
#include <string>

#include "app/context/ISceneSystem.h"

namespace App {

// One of the app's scenes as the scene system switches them (the scene events pass these).
class IScene {
public:
    virtual ~IScene() = default;
    virtual std::string GetSceneName() const = 0;
    // Which scene this is, so that layers below the scene classes can tell the battle scene.
    virtual Scene GetScene() const = 0;

    static bool IsBattle(const IScene* scene) { return scene && scene->GetScene() == Scene::Battle; }
};

} // namespace App
