#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "foundation/scene/BehaviourSingleton.h"
#include "foundation/scene/EngineUtils.h"
#include "foundation/pools/IGenericObjectPool.h"

namespace App {

// The base of every layer context: a component on a scene object of its own that survives
// scene loads. Its mapBindings creates the layer's services one step per frame and registers
// them in the layer's locator; onCleanup undoes that.
class Context : public BehaviourSingleton<Context> {
public:
    // The transform of the context's own object, stored when the component wakes.
    engine::Transform* Tm() const { return m_tm.Get(); }

    // Virtual operations, in slot order.
    // Creates the services; each step stores what it made in the locator at once, then yields
    // one frame (co_await engine::NextFrame{}). Pools only when asked for.
    virtual engine::Routine mapBindings(bool allocatePersistentObjectPools) = 0;
    virtual void onAwake() {}
    virtual void onInitialize() {}
    // Clears every locator slot the context filled and destroys what it created; not the
    // context's own object, which its owner destroys.
    virtual void onCleanup() = 0;
    virtual void onPostInitialize() {}

    // Runs mapBindings to its end (each of its waits costs what it costs there, so one frame per
    // step), then onInitialize.
    engine::Routine initialize(bool allocateObjectPools);
    void cleanup() { onCleanup(); }
    void postInitialize() { onPostInitialize(); }
    void forceResetObjectPools();
    // Deactivates the context's object and every object below it.
    void deactivateChildren();

    // A new object named after T, kept across scene loads, under the parent, with a T added.
    template <class T> T* createPersistentSceneObject(engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create(EngineUtils::TypeName(typeid(T)));
        return createPersistentSceneObject<T>(go, parent);
    }
    // An existing object, kept across scene loads and put under the parent; its T (added when
    // it has none).
    template <class T> T* createPersistentSceneObject(engine::GameObject* existing, engine::Transform* parent) {
        if (!existing) return nullptr;
        engine::GameObject::DontDestroyOnLoad(existing);
        existing->transform()->SetParent(parent, false);
        T* component = existing->GetComponent<T>();
        return component ? component : existing->AddComponent<T>();
    }
    // Destroys the component and then its object; nothing for a null or destroyed one.
    static void destroyPersistentSceneObject(engine::Component* component);

    const std::vector<std::shared_ptr<IGenericObjectPool>>& PersistentObjectPools() const {
        return m_persistentObjectPools;
    }

protected:
    Context() = default;
    void Awake() final;

    // Filled by a derived context while it maps its bindings with pool allocation requested.
    std::vector<std::shared_ptr<IGenericObjectPool>> m_persistentObjectPools;

private:
    engine::Ref<engine::Transform> m_tm;
};

} // namespace App
