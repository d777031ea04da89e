#pragma once
#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/Object.h"

namespace App {

// One locator slot. It either owns a plain service (shared) or watches a scene component,
// reading as empty once that component is destroyed, even if nobody cleared the slot.
// Reads are main-thread only, like every use of the locator: a watched component whose handle
// has not expired is still owned, so its destroyed flag is read without taking a reference
// (reads are frequent and shared counts are atomic).
template <class I> class ServiceSlot {
public:
    I* Get() const {
        if (m_owned) return m_owned.get();
        return m_watched && !m_life.expired() && !m_object->IsDestroyed() ? m_watched : nullptr;
    }

    template <class U>
    requires std::convertible_to<U*, I*>
    void Set(std::shared_ptr<U> service) {
        Clear();
        m_owned = std::move(service);
    }

    // A scene component (any engine object) implementing I.
    template <class T>
    requires std::derived_from<T, engine::Object> && std::convertible_to<T*, I*>
    void Set(T* component) {
        Clear();
        if (!component) return;
        m_life = component->weak_from_this();
        m_object = component;
        m_watched = component;
    }

    void Set(std::nullptr_t) { Clear(); }

    void Clear() {
        m_owned.reset();
        m_life.reset();
        m_object = nullptr;
        m_watched = nullptr;
    }

    // The owning pointer of a plain service (empty for a watched component).
    const std::shared_ptr<I>& Shared() const { return m_owned; }

private:
    std::shared_ptr<I> m_owned;
    std::weak_ptr<engine::Object> m_life;
    // The watched component as an engine object and as I; read only while m_life has not expired.
    const engine::Object* m_object = nullptr;
    I* m_watched = nullptr;
};

} // namespace App
