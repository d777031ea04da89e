/*
 * Finds or creates the scene object for a request and runs the switch to it as one routine:
 * terminate the old scene, prepare the new one, load, then finish. The loading flag covers the
 * whole switch, turning away further requests and holding back scene updates.
 */
#include "app/scenes/SceneSystem.h"

#include <typeinfo>

#include "app/context/Binder.h"
#include "app/context/IEventBus.h"
#include "engine/Log.h"
#include "engine/Templates.h"

namespace App {

void SceneSystem::LoadScene(Scene scene, std::any parameter) {
    if (!m_sceneAttributeMap) m_sceneAttributeMap = std::make_unique<SceneAttributeMap>();
    const SceneClass* sceneClass = m_sceneAttributeMap->Find(scene);
    if (!sceneClass) {
        engine::Log::Error("SceneSystem: no scene class for scene " + std::to_string(static_cast<int>(scene)));
        return;
    }
    Begin(GetOrCreateScene(*sceneClass), std::move(parameter));
}

IScene* SceneSystem::GetOrCreateScene(const SceneClass& sceneClass) {
    // Types are compared exactly, so a derived class gets an entry of its own.
    for (const CachedScene& cached : m_cachedScenes)
        if (cached.type == sceneClass.type) return cached.scene.get();
    if (!sceneClass.create) return nullptr;
    // The cache owns the scene through a unique_ptr, so the returned pointer stays valid when the
    // vector grows.
    m_cachedScenes.push_back({sceneClass.type, sceneClass.create()});
    return m_cachedScenes.back().scene.get();
}

void SceneSystem::Begin(IScene* scene, std::any parameter) {
    if (!scene) return;
    StartRoutine(TransitionRoutine(scene, std::move(parameter)));
}

void SceneSystem::Update() {
    if (!m_isLoading && m_currentScene) m_currentScene->Update();
}

engine::Routine SceneSystem::TransitionRoutine(IScene* scene, std::any parameter) {
    if (m_isLoading) {
        engine::Log::Error(TRANSITION_ERROR + SceneClassName(typeid(*scene)));
        co_return;
    }
    m_isLoading = true;
    // Null on the first switch, so the events must accept a missing old scene. It equals the new
    // scene when the current one is loaded again.
    IScene* leaving = m_currentScene;
    if (IEventBus* bus = Binder::EventBus()) bus->BeforeLoadScene(leaving, scene);
    if (leaving) {
        engine::Routine terminate = leaving->Terminate();
        co_await terminate;
    }
    {
        engine::Routine before = scene->BeforeLoadScene(std::move(parameter));
        co_await before;
    }
    if (IEventBus* bus = Binder::EventBus()) bus->MidpointLoadScene(leaving, scene);

    // The load completes in a later frame, as a scene load does: the routine that asked for
    // the switch (the start-up's, on the boot scene) has ended before its scene goes.
    co_await engine::NextFrame{};
    if (!engine::Scenes::Load(scene->GetSceneName()))
        engine::Log::Error("SceneSystem: no scene \"" + scene->GetSceneName() + "\" to load");

    {
        engine::Routine after = scene->AfterLoadScene();
        co_await after;
    }
    if (IEventBus* bus = Binder::EventBus()) bus->AfterLoadScene(leaving, scene);
    // Changed only now, so CurrentScene still names the old scene during the whole switch, the new
    // scene's AfterLoadScene included.
    m_currentScene = scene;
    m_isLoading = false;
}

} // namespace App
