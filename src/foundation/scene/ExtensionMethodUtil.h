#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "foundation/scene/SceneObjectExtensions.h"

class ExtensionMethodUtil {
public:
    // A direct child of that name (or a "/" path below the transform) first; else the first
    // result of the same search on each child in order. Null when none.
    static engine::Transform* FindTransform(engine::Transform* self, std::string_view name);

    // The local position summed up through the ancestors, each scaling it by its local scale
    // (except a canvas) and adding its local position; rotations are ignored.
    static engine::Vector3 GetRootLocalPosition(const engine::Transform* self);
    static engine::Vector3 GetRootLocalPosition(const engine::GameObject* self) {
        return self ? GetRootLocalPosition(self->transform()) : engine::Vector3{};
    }

    // The object's component of type T, added when missing.
    template <class T> static T* SafeGetComponent(engine::GameObject* self) {
        return SceneObjectExtensions::AddOrGetComponent<T>(self);
    }
    template <class T> static T* SafeGetComponent(engine::Component* self) {
        return self ? SafeGetComponent<T>(self->gameObject()) : nullptr;
    }

    // Destroys the object's component of type T at the end of the frame, when there is one.
    template <class T> static void SafeRemoveComponent(engine::GameObject* self) {
        if (T* c = self ? self->GetComponent<T>() : nullptr) engine::GameObject::Destroy(c);
    }
    template <class T> static void SafeRemoveComponent(engine::Component* self) {
        if (self) SafeRemoveComponent<T>(self->gameObject());
    }
    template <class T> static void SafeRemoveComponentImmediate(engine::GameObject* self) {
        if (T* c = self ? self->GetComponent<T>() : nullptr) engine::GameObject::DestroyImmediate(c);
    }
    template <class T> static void SafeRemoveComponentImmediate(engine::Component* self) {
        if (self) SafeRemoveComponentImmediate<T>(self->gameObject());
    }
};
