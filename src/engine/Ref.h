#pragma once
#include <memory>

namespace engine {

// A weak, checkable handle to an engine object (scene object or component). It reads as
// gone (null) once the object is destroyed, even while the memory is still held.
// Main-thread only, like the objects: an unexpired handle means the object is still owned, so
// its address is used without taking a strong reference (handles are read every frame).
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // An object still being constructed is not yet owned and gives an empty handle.
    Ref(T* object) {
        if (object) m_ptr = std::static_pointer_cast<T>(object->weak_from_this().lock());
        m_object = m_ptr.expired() ? nullptr : object;
    }
    template <class U> Ref(const Ref<U>& other) : m_ptr(other.m_ptr), m_object(other.m_object) {}

    // The weak pointer is only ever set along with the address (a moved-from handle keeps the
    // address but not the pointer), so the expiry test alone says whether the address is good.
    T* Get() const { return !m_ptr.expired() && !m_object->IsDestroyed() ? m_object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() {
        m_ptr.reset();
        m_object = nullptr;
    }
    const std::weak_ptr<T>& Weak() const { return m_ptr; }

private:
    template <class> friend class Ref;

    std::weak_ptr<T> m_ptr;
    T* m_object = nullptr; // read only while m_ptr has not expired
};

} // namespace engine
