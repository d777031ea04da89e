#pragma once
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The one component of type T in the current engine, found or made on first use on a
// persistent object of the given name; null without an engine. For services that run in the
// frame loop whatever scene is loaded.
template <class T> T* PersistentService(const char* objectName) {
    static engine::Ref<T> s_cached;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    if (T* cached = s_cached.Get(); cached && cached->OwnerEngine() == engine) return cached;
    T* found = engine->FindObjectOfType<T>();
    if (!found) {
        engine::GameObject* go = engine::GameObject::Create(objectName);
        engine::GameObject::DontDestroyOnLoad(go);
        found = go->AddComponent<T>();
    }
    s_cached = engine::Ref<T>(found);
    return found;
}
