#pragma once
#include <concepts>
#include <cstddef>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "gameplay/ComponentService.h"

namespace GameLogic {

// A locator entry holding a scene component by its interface; it reads as empty once the
// component is destroyed, even when nobody cleared it.
template <class I> class ComponentSlot {
public:
    I* Get() const { return m_component.Get() ? m_service : nullptr; }
    engine::Component* Component() const { return m_component.Get(); }

    template <class T>
    requires std::derived_from<T, engine::Component> && std::convertible_to<T*, I*>
    void Set(T* component) { Set(ComponentService<I>::Of(component)); }
    void Set(const ComponentService<I>& created) {
        if (!created.component || !created.service) return Clear();
        m_component = engine::Ref<engine::Component>(created.component);
        m_service = m_component.Get() ? created.service : nullptr;
    }
    void Set(std::nullptr_t) { Clear(); }
    void Clear() {
        m_component.Reset();
        m_service = nullptr;
    }

private:
    engine::Ref<engine::Component> m_component;
    I* m_service = nullptr;
};

} // namespace GameLogic
