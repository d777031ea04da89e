#pragma once
#include <concepts>
#include <cstddef>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "gameplay/ComponentService.h"

namespace GameLogic {

// A locator entry holding a scene component by its interface; it reads as empty once the
// component is destroyed, even when nobody cleared it.
template <class I>
class ComponentSlot {
public:
    // Main-thread only, like the locator: an unexpired handle means the component is still owned,
    // so its destroyed flag is read without taking a reference.
    I* Get() const { return Live() ? m_service : nullptr; }
    engine::Component* Component() const { return Live() ? m_object : nullptr; }

    template <class T>
        requires std::derived_from<T, engine::Component> && std::convertible_to<T*, I*>
    void Set(T* component) {
        Set(ComponentService<I>::Of(component));
    }
    void Set(const ComponentService<I>& created) {
        if (!created.component || !created.service) return Clear();
        m_component = engine::Ref<engine::Component>(created.component);
        m_object = m_component.Weak().expired() ? nullptr : created.component;
        m_service = m_object ? created.service : nullptr;
    }
    void Set(std::nullptr_t) { Clear(); }
    void Clear() {
        m_component.Reset();
        m_object = nullptr;
        m_service = nullptr;
    }

private:
    bool Live() const { return m_object && !m_component.Weak().expired() && !m_object->IsDestroyed(); }

    engine::Ref<engine::Component> m_component;
    // Read only while m_component has not expired.
    engine::Component* m_object = nullptr;
    I* m_service = nullptr;
};

} // namespace GameLogic
