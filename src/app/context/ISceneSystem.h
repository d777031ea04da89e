#pragma once
#include <any>
#include <string>

namespace App {

// The application's scenes, as the start-up names them.
enum class Scene { Title = 0, Home = 1, Battle = 2 };

class IScene;

// The scene switcher (App::Binder::SceneSystem).
class ISceneSystem {
public:
    virtual ~ISceneSystem() = default;
    // Begins the switch to the scene with the parameter (may be empty); a request made while a
    // switch runs is logged and dropped.
    virtual void LoadScene(Scene scene, std::any parameter) = 0;
    // The scene in front; null before the first switch.
    virtual IScene* CurrentScene() const { return nullptr; }
    // True from the start of a switch until its last step.
    virtual bool IsLoading() const { return false; }
    // The engine scene of the current scene; empty before the first switch.
    virtual std::string SceneName() const { return {}; }
};

} // namespace App
