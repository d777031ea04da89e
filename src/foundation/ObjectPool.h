#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Log.h"
#include "foundation/EngineUtils.h"
#include "foundation/IGenericObjectPool.h"
#include "foundation/IObjectPool.h"
#include "foundation/IPoolable.h"

// A pool of one kind of object, filled by an instance provider. The most recently returned
// object is handed out first. The pool owns its objects (callers get shared handles, so an
// object outlives the pool's destroy in memory only); it does not own the provider.
template <class T>
class ObjectPool : public IObjectPool<T>, public IGenericObjectPool {
public:
    using Ptr = std::shared_ptr<T>;
    using Provider = IInstanceProvider<T>;
    using IObjectPool<T>::returnObject;

    ObjectPool() = default;
    ObjectPool(std::shared_ptr<Provider> instanceProvider, int initialCapacity, ObjectPoolExpansionMethod expansionMethod,
               bool preWarm) {
        SetInstanceProvider(std::move(instanceProvider));
        SetInitialCapacity(initialCapacity);
        SetExpansionMethod(expansionMethod);
        if (preWarm) prewarm();
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    ObjectPoolExpansionMethod ExpansionMethod() const override { return m_expansionMethod; }
    void SetExpansionMethod(ObjectPoolExpansionMethod method) override { m_expansionMethod = method; }
    std::shared_ptr<Provider> InstanceProvider() const override { return m_provider; }
    void SetInstanceProvider(std::shared_ptr<Provider> provider) override { m_provider = std::move(provider); }
    int InitialCapacity() const override { return m_initialCapacity; }
    void SetInitialCapacity(int capacity) { m_initialCapacity = capacity; }
    bool Prewarmed() const { return m_prewarmed; }
    void SetPrewarmed(bool prewarmed) { m_prewarmed = prewarmed; }

    // Null (and an error line) only when the pool has no provider or the provider made nothing.
    Ptr getObject() override {
        if (m_free.empty()) Grow();
        if (m_free.empty()) return nullptr;
        Ptr top = std::move(m_free.back());
        m_free.pop_back();
        return top;
    }

    void returnObject(T* object) override {
        Ptr owned = object ? Find(object) : nullptr;
        if (!owned) {
            engine::Log::Error("Trying to return object to pool without existing in m_all container: " + Text() +
                               " - " + ProviderText());
            return;
        }
        if (IsFree(object)) return;
        if (m_provider) m_provider->onReturn(object);
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* poolable = dynamic_cast<IPoolable*>(object)) poolable->cleanUpForReuse();
        }
        m_free.push_back(std::move(owned));
    }

    void prewarm() override {
        if (Ptr p = getObject()) returnObject(p.get());
        m_prewarmed = true;
    }

    void forceReturnAll() override {
        const std::vector<Ptr> all = m_all;
        for (const Ptr& p : all)
            if (!IsFree(p.get())) returnObject(p.get());
        if (m_all.size() != m_free.size())
            engine::Log::Error("ObjectPool:forceReturnAll() m_all <-> m_free mismatch (m_all=" +
                               std::to_string(m_all.size()) + ", m_free=" + std::to_string(m_free.size()) +
                               "): " + Text() + " - " + ProviderText());
    }

    void destroy() override {
        if (m_all.size() != m_free.size())
            engine::Log::Warning("Destroying ObjectPool without returning all objects first: " + Text() + " - " +
                                 ProviderText());
        const std::vector<Ptr> all = m_all;
        if (m_provider) {
            for (const Ptr& p : all) m_provider->onDestroy(p.get());
            m_provider->onReset();
        }
        m_all.clear();
        m_free.clear();
    }

    int CountAll() const { return static_cast<int>(m_all.size()); }
    int CountFree() const { return static_cast<int>(m_free.size()); }

private:
    void Grow() {
        if (!m_provider) {
            engine::Log::Error("Object pool without an instance provider cannot create objects: " + Text());
            return;
        }
        const int n = static_cast<int>(m_all.size());
        int g = 0;
        if (n == 0) g = m_initialCapacity;
        else if (m_expansionMethod == ObjectPoolExpansionMethod::DOUBLE) g = 2 * n;
        else if (m_expansionMethod == ObjectPoolExpansionMethod::SINGLE) g = 1;
        if (s_editorDiagnostics && (n > 0 || m_prewarmed))
            engine::Log::Colored("Expanding object pool: '" + Text() + "' with instance provider: '" +
                                     ProviderText() + "'",
                                 "#FFEB04FF");
        if (g < 1) {
            // A pool that cannot grow would fail its caller; it grows by one instead.
            engine::Log::Warning("Object pool growth of " + std::to_string(g) + " (initial capacity " +
                                 std::to_string(m_initialCapacity) + "); creating one object: " + Text() + " - " +
                                 ProviderText());
            g = 1;
        }
        for (int i = 0; i < g; ++i) {
            Ptr p = m_provider->instantiate();
            if (!p) {
                engine::Log::Error("Instance provider made no object: " + Text() + " - " + ProviderText());
                return;
            }
            m_free.push_back(p);
            m_all.push_back(std::move(p));
        }
    }

    bool IsFree(const T* object) const {
        for (const Ptr& p : m_free)
            if (p.get() == object) return true;
        return false;
    }
    Ptr Find(T* object) const {
        for (const Ptr& p : m_all)
            if (p.get() == object) return p;
        return nullptr;
    }
    std::string Text() const { return EngineUtils::TypeName(typeid(*this)); }
    std::string ProviderText() const { return m_provider ? EngineUtils::TypeName(typeid(*m_provider)) : "null"; }

    ObjectPoolExpansionMethod m_expansionMethod = ObjectPoolExpansionMethod::DOUBLE;
    std::shared_ptr<Provider> m_provider;
    int m_initialCapacity = 0;
    bool m_prewarmed = false;
    std::vector<Ptr> m_all;
    std::vector<Ptr> m_free;
};
