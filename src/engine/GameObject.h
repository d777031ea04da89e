#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {

class Engine;

// A scene object: name, tag, layer, active flags, a transform and ordered components.
// Created objects are owned by the current engine, for good; keep Ref handles, not pointers.
class GameObject final : public Object {
    struct Token {};

public:
    GameObject(Token, std::string name, uint32_t engineId);
    ~GameObject() override;

    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Deferred to the end of the current frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    static void DestroyImmediate(GameObject* object);
    static void DestroyImmediate(Component* component);
    // The first active object of the current engine with that name, in creation order; a
    // path ("Canvas/HomeHud") names a root object and the children below it. Null if none.
    static GameObject* Find(std::string_view name);
    // Keeps a root object (and its children) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    // Layers are 0..31; anything else is refused with a log line.
    void SetLayer(int layer);

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);
    bool persistent() const { return m_persistent; }

    Transform* transform() const { return m_transform; }
    // How many of its components that are not destroyed hear of trigger contacts: physics
    // passes over an object without any.
    int triggerHandlerCount() const { return m_triggerHandlers; }
    Ref<GameObject> GetRef() { return Ref<GameObject>(this); }
    // The engine that made this object, or null once that engine is gone.
    Engine* OwnerEngine() const;

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        c->m_hooks = HooksOf<T>();
        Attach(std::move(c));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : m_components)
            if (!c->IsDestroyed())
                if (auto t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (!c->IsDestroyed())
                if (auto t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects are skipped unless asked for.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (auto t = GetComponent<T>()) return t;
        for (Transform* child : m_transform->children())
            if (auto t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (Transform* t = m_transform; t; t = t->parent())
            if (auto c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return m_components; }

private:
    friend class Transform;
    friend class Component;
    friend class Engine;

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        for (auto t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : m_transform->children()) child->gameObject()->CollectInChildren(out, includeInactive);
    }
    void Attach(std::shared_ptr<Component> component);
    // A hook the class does not override names Component's own (accessible here, a friend).
    template <class T> static constexpr uint8_t HooksOf() {
        uint8_t hooks = 0;
        if constexpr (requires { &T::Update; }) {
            if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= HookBits::Update;
        } else {
            hooks |= HookBits::Update;
        }
        if constexpr (requires { &T::FixedUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
                hooks |= HookBits::FixedUpdate;
        } else {
            hooks |= HookBits::FixedUpdate;
        }
        if constexpr (requires { &T::LateUpdate; }) {
            if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
                hooks |= HookBits::LateUpdate;
        } else {
            hooks |= HookBits::LateUpdate;
        }
        if constexpr (std::is_base_of_v<ITriggerHandler, T>) hooks |= HookBits::TriggerHandler;
        return hooks;
    }
    void RefreshActiveInHierarchy();
    void SetActiveInHierarchy(bool active);
    void DestroyNow();
    void RemoveComponent(Component* component);

    std::string m_name;
    uint32_t m_engineId;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_persistent = false;
    bool m_destroyPending = false;
    int m_triggerHandlers = 0;
    Transform* m_transform = nullptr;
    std::vector<std::shared_ptr<Component>> m_components;
};

} // namespace engine
