#pragma once
#include <memory>

// Creates, returns and destroys the objects of one ObjectPool.
template <class T> class IInstanceProvider {
public:
    virtual ~IInstanceProvider() = default;
    virtual std::shared_ptr<T> instantiate() = 0;
    virtual void onReset() = 0;
    virtual void onReturn(T* object) = 0;
    virtual void onDestroy(T* object) = 0;
};
