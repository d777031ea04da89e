#pragma once
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Transform.h"

// Searches and bulk settings on scene objects.
class SceneObjectExtensions {
public:
    // A child of that name; with recursive, else the first of that name below each child in
    // turn. Null (and an error line) when there is none.
    static engine::GameObject* FindSecurely(engine::GameObject* self, std::string_view name, bool recursive);

    // The component on the nearest ancestor that has one, from the parent up (not self).
    template <class T> static T* GetComponentAbove(engine::GameObject* self) {
        if (!self) return nullptr;
        for (engine::Transform* t = self->transform()->parent(); t; t = t->parent())
            if (T* c = t->gameObject()->template GetComponent<T>()) return c;
        return nullptr;
    }

    static void SetLayerRecursively(engine::GameObject* self, int layer);
    // The engine does no static batching, so the flag has no effect and is not kept.
    static void SetStaticRecursively(engine::GameObject* self, bool isStatic);
    static void SetActiveIfDifferent(engine::GameObject* self, bool active);
    // Flips the object's own active flag twice, so its canvas lays it out again.
    static void ForceUpdateInCanvase(engine::GameObject* self);

    template <class T> static T* AddOrGetComponent(engine::GameObject* self) {
        if (!self) return nullptr;
        if (T* c = self->GetComponent<T>()) return c;
        return self->AddComponent<T>();
    }

    template <class T> static T* FindComponentInChildren(engine::GameObject* self, bool includeInactive = false) {
        return self ? self->GetComponentInChildren<T>(includeInactive) : nullptr;
    }
};
