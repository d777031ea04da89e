#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

// Delivering an event to the handlers on an object, or to the first object up the parents
// that has one. Only active and enabled components take events. Handlers may add or destroy
// components and objects while they run.
class ExecuteEvents {
public:
    // Calls f on every handler of type H on the object; true when there was one.
    template <class H, class F> static bool Execute(GameObject* go, F&& f) {
        if (!go || go->IsDestroyed()) return false;
        bool any = false;
        for (size_t i = 0; i < go->components().size(); ++i) {
            std::shared_ptr<Component> c = go->components()[i];
            if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(c.get())) {
                f(*h);
                any = true;
                if (go->IsDestroyed()) break;
            }
        }
        return any;
    }
    template <class H> static bool CanHandle(GameObject* go) {
        if (!go) return false;
        for (const auto& c : go->components())
            if (!c->IsDestroyed() && c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
        return false;
    }
    // The object itself or its nearest parent with a handler of type H.
    template <class H> static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }
    template <class H, class F> static GameObject* ExecuteHierarchy(GameObject* go, F&& f) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, f);
        return target;
    }
};

} // namespace engine
