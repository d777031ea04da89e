#pragma once
#include <memory>

// Creates, returns and destroys the objects of a TypedObjectPool, by key.
template <class T, class V> class ITypedInstanceProvider {
public:
    virtual ~ITypedInstanceProvider() = default;
    virtual std::shared_ptr<T> instantiate(const V& key) = 0;
    virtual void reset() = 0;
    virtual void onReturn(T* object) = 0;
    virtual void onDestroy(T* object) = 0;
};
