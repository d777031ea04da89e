#pragma once
#include <memory>

#include "foundation/pools/IInstanceProvider.h"
#include "foundation/pools/ObjectPoolExpansionMethod.h"

template <class T> class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual ObjectPoolExpansionMethod ExpansionMethod() const = 0;
    virtual void SetExpansionMethod(ObjectPoolExpansionMethod method) = 0;
    virtual std::shared_ptr<IInstanceProvider<T>> InstanceProvider() const = 0;
    virtual void SetInstanceProvider(std::shared_ptr<IInstanceProvider<T>> provider) = 0;
    virtual int InitialCapacity() const = 0;
    virtual std::shared_ptr<T> getObject() = 0;
    virtual void returnObject(T* object) = 0;
    void returnObject(const std::shared_ptr<T>& object) { returnObject(object.get()); }
    // Drops an object that can never serve again, instead of returning it. A pool that cannot
    // forget an object leaves it handed out, so that it is not served again either.
    virtual void discardObject(T* object) { (void)object; }
    void discardObject(const std::shared_ptr<T>& object) { discardObject(object.get()); }
    virtual void prewarm() = 0;
    virtual void destroy() = 0;
};
