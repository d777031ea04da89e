#pragma once
#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/Object.h"

namespace App {

// One locator slot. It either owns a plain service (shared) or watches a scene component,
// reading as empty once that component is destroyed, even if nobody cleared the slot.
template <class I>
class ServiceSlot {
public:
    I* Get() const {
        if (m_owned) return m_owned.get();
        if (!m_watched) return nullptr;
        auto life = m_life.lock();
        return life && !life->IsDestroyed() ? m_watched : nullptr;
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
        m_watched = component;
    }

    void Set(std::nullptr_t) { Clear(); }

    void Clear() {
        m_owned.reset();
        m_life.reset();
        m_watched = nullptr;
    }

    // The owning pointer of a plain service (empty for a watched component).
    const std::shared_ptr<I>& Shared() const { return m_owned; }

private:
    std::shared_ptr<I> m_owned;
    std::weak_ptr<engine::Object> m_life;
    I* m_watched = nullptr;
};

} // namespace App
