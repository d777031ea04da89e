#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/context/IScene.h"
#include "app/context/ISceneSystem.h"
#include "app/scenes/SceneAttribute.h"
#include "engine/Routine.h"
#include "foundation/scene/BehaviourSingleton.h"

namespace App {

// Switches between the app's scenes with one transition routine whose steps and events always
// come in the same order; a request made while a switch runs is logged and dropped. Each
// scene object is made once and reused for every later visit.
class SceneSystem final : public BehaviourSingleton<SceneSystem>, public ISceneSystem {
public:
    static constexpr const char* TRANSITION_ERROR = "scene transition error : ";

    // The start-up's form: the scene class from the scene-attribute map.
    void LoadScene(Scene scene, std::any parameter) override;
    // The form of every other caller.
    template <class T> void LoadScene(std::any parameter = {}) {
        Begin(GetOrCreateScene(SceneClass::Of<T>()), std::move(parameter));
    }

    // The cached scene of exactly this class; else a new one, cached.
    IScene* GetOrCreateScene(const SceneClass& sceneClass);
    template <class T> T* GetOrCreateScene() { return static_cast<T*>(GetOrCreateScene(SceneClass::Of<T>())); }

    IScene* CurrentScene() const override { return m_currentScene; }
    std::string SceneName() const override { return m_currentScene ? m_currentScene->GetSceneName() : std::string(); }
    bool IsLoading() const override { return m_isLoading; }

protected:
    void Update() override;

private:
    struct CachedScene {
        std::type_index type;
        std::unique_ptr<IScene> scene;
    };

    void Begin(IScene* scene, std::any parameter);
    engine::Routine TransitionRoutine(IScene* scene, std::any parameter);

    bool m_isLoading = false;
    IScene* m_currentScene = nullptr;
    std::vector<CachedScene> m_cachedScenes;
    std::unique_ptr<SceneAttributeMap> m_sceneAttributeMap;
};

} // namespace App
