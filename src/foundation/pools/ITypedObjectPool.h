/*
 * Lets callers take objects from a pool by key and hand them back under that key, whatever
 * container stands behind it.
 */
#pragma once
#include <memory>

#include "foundation/pools/ITypedInstanceProvider.h"
#include "foundation/pools/ObjectPoolExpansionMethod.h"

template <class T, class V> class ITypedObjectPool {
public:
    virtual ~ITypedObjectPool() = default;
    virtual ObjectPoolExpansionMethod ExpansionMethod() const = 0;
    virtual void SetExpansionMethod(ObjectPoolExpansionMethod method) = 0;
    virtual std::shared_ptr<ITypedInstanceProvider<T, V>> InstanceProvider() const = 0;
    virtual void SetInstanceProvider(std::shared_ptr<ITypedInstanceProvider<T, V>> provider) = 0;
    virtual std::shared_ptr<T> getObject(const V& key) = 0;
    virtual void returnObject(T* object, const V& key) = 0;
    /* Unwraps the handle for the virtual overload; a class overriding that one hides this one
       unless it adds a using declaration. */
    void returnObject(const std::shared_ptr<T>& object, const V& key) { returnObject(object.get(), key); }
    virtual void preWarm(const V& key) = 0;
    virtual void destroy() = 0;
};
