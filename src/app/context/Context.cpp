/*
 * Implements the shared life cycle of contexts: waking stores the transform before onAwake, so the
 * hook can use Tm, and initialize runs onInitialize only after mapBindings has finished.
 */
#include "app/context/Context.h"

namespace App {

void Context::Awake() {
    engine::GameObject::DontDestroyOnLoad(gameObject());
    m_tm = engine::Ref<engine::Transform>(transform());
    onAwake();
}

engine::Routine Context::initialize(bool allocateObjectPools) {
    co_await mapBindings(allocateObjectPools);
    onInitialize();
}

void Context::forceResetObjectPools() {
    for (auto& pool : m_persistentObjectPools)
        if (pool) pool->forceReturnAll();
}

void Context::deactivateChildren() {
    engine::GameObject* go = gameObject();
    if (!go) return;
    for (engine::Transform* t : go->GetComponentsInChildren<engine::Transform>(true)) t->gameObject()->SetActive(false);
}

void Context::destroyPersistentSceneObject(engine::Component* component) {
    if (!component || component->IsDestroyed()) return;
    // The object is fetched first, while the component is still there to lead to it.
    engine::GameObject* go = component->gameObject();
    engine::GameObject::Destroy(component);
    if (go) engine::GameObject::Destroy(go);
}

} // namespace App
