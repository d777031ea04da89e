#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Ref.h"

// Base of the components that exist once and are found by type:
// class SceneSystem : public BehaviourSingleton<SceneSystem> { ... };
// Instance never creates an object.
template <class T> class BehaviourSingleton : public engine::Component {
public:
    // The cached instance; when it holds no live object, the first active object of type T in
    // the loaded scenes is found and cached (null when there is none).
    static T* Instance() {
        if (T* cached = sm_instance.Get()) return cached;
        sm_instance = nullptr;
        if (auto* engine = engine::Engine::Current()) {
            if (T* found = engine->FindObjectOfType<T>()) sm_instance = engine::Ref<T>(found);
        }
        return sm_instance.Get();
    }

protected:
    BehaviourSingleton() = default;

private:
    static inline engine::Ref<T> sm_instance;
};
