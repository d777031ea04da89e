#pragma once
#include <memory>

namespace engine {

// A weak, checkable handle to an engine object (scene object or component). It reads as
// gone (null) once the object is destroyed, even while the memory is still held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // An object still being constructed is not yet owned and gives an empty handle.
    Ref(T* object) {
        if (object) m_ptr = std::static_pointer_cast<T>(object->weak_from_this().lock());
    }
    template <class U>
    Ref(const Ref<U>& other) : m_ptr(other.Weak()) {}

    T* Get() const {
        auto p = m_ptr.lock();
        return (p && !p->IsDestroyed()) ? p.get() : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() { m_ptr.reset(); }
    const std::weak_ptr<T>& Weak() const { return m_ptr; }

private:
    std::weak_ptr<T> m_ptr;
};

} // namespace engine
