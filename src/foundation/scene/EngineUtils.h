#pragma once
#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

// Helpers around routines, activation and component creation.
class EngineUtils {
public:
    static engine::RoutineHandle StartRoutine(engine::Component* owner, engine::Routine routine);
    // Stops the routine held in the variable and empties it; nothing when it is empty.
    static void StopRoutine(engine::Component* owner, engine::RoutineHandle& handle);
    // Follows the variable, not the routine: a routine that ended by itself counts as
    // running until its owner empties the variable.
    static bool RoutineRunning(const engine::RoutineHandle& handle) { return handle.HasValue(); }

    static void SetEnabledStateIfDifferent(engine::Component* component, bool enabled);
    static void SetActiveStateIfDifferent(engine::GameObject* object, bool active);
    static void QuitApplication();

    // A new object named after T's full type name, at the parent's origin, with a T added.
    template <class T> static T* InstantiateSceneObjectWithComponent(engine::Transform* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(TypeName(typeid(T)));
        go->transform()->SetParent(parent, false);
        go->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
        return go->AddComponent<T>();
    }

    // The readable full name of a type ("App::SceneSystem").
    static std::string TypeName(const std::type_info& type);
};
