#pragma once
#include <any>
#include <string>

#include "app/context/IScene.h"

namespace App {

// The base of the app's scenes: each step writes its debug line and runs the scene's own step.
class AbstractScene : public IScene {
public:
    engine::Routine BeforeLoadScene(std::any parameter) final;
    engine::Routine AfterLoadScene() final;
    engine::Routine Terminate() final;
    void Update() final { OnUpdate(); }

protected:
    virtual engine::Routine OnBeforeLoadScene(std::any /*parameter*/) { co_return; }
    virtual engine::Routine OnAfterLoadScene() { co_return; }
    virtual engine::Routine OnTerminate() { co_return; }
    virtual void OnUpdate() {}

private:
    void DebugStep(const char* step) const;
};

} // namespace App
