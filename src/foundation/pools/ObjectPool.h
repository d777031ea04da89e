#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "foundation/pools/IGenericObjectPool.h"
#include "foundation/pools/IObjectPool.h"
#include "foundation/pools/ObjectPoolSupport.h"

// A pool of one kind of object, filled by an instance provider. The most recently returned
// object is handed out first. The pool owns its objects (callers get shared handles, so an
// object outlives the pool's destroy in memory only); it does not own the provider.
template <class T> class ObjectPool : public IObjectPool<T>, public IGenericObjectPool {
public:
    using Ptr = std::shared_ptr<T>;
    using Provider = IInstanceProvider<T>;
    using IObjectPool<T>::returnObject;
    using IObjectPool<T>::discardObject;

    ObjectPool() = default;
    ObjectPool(std::shared_ptr<Provider> instanceProvider, int initialCapacity,
               ObjectPoolExpansionMethod expansionMethod, bool preWarm) {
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
        if (auto it = m_slots.find(top.get()); it != m_slots.end()) it->second.free = false;
        return top;
    }

    void returnObject(T* object) override {
        auto it = object ? m_slots.find(object) : m_slots.end();
        if (it == m_slots.end()) {
            engine::Log::Error("Trying to return object to pool without existing in m_all container: " + Text());
            return;
        }
        if (it->second.free) return;
        Ptr owned = m_all[it->second.index];
        if (m_provider) m_provider->onReturn(object);
        ObjectPoolSupport::CleanUp(object);
        // The provider may have served or grown the pool meanwhile: the slot is looked up again.
        it = m_slots.find(object);
        if (it == m_slots.end() || it->second.free) return;
        it->second.free = true;
        m_free.push_back(std::move(owned));
    }

    // The provider ends what is left of the object and the pool forgets it: it is never handed
    // out again, and the pool's counts and its destroy cover only the objects it still holds.
    void discardObject(T* object) override {
        auto it = object ? m_slots.find(object) : m_slots.end();
        if (it == m_slots.end()) {
            engine::Log::Error("Trying to discard object that the pool does not hold: " + Text());
            return;
        }
        const size_t index = it->second.index;
        const Ptr owned = std::move(m_all[index]); // alive until the provider is done with it
        m_slots.erase(it);
        m_all.erase(m_all.begin() + static_cast<std::ptrdiff_t>(index));
        for (size_t i = index; i < m_all.size(); ++i) m_slots[m_all[i].get()].index = i;
        std::erase_if(m_free, [object](const Ptr& p) { return p.get() == object; });
        if (m_provider) m_provider->onDestroy(object);
    }

    void prewarm() override {
        if (Ptr p = getObject()) returnObject(p.get());
        m_prewarmed = true;
    }

    void forceReturnAll() override {
        const std::vector<Ptr> all = m_all;
        for (const Ptr& p : all) returnObject(p.get()); // a free one is passed over
        if (m_all.size() != m_free.size())
            engine::Log::Error(
                "ObjectPool:forceReturnAll() m_all <-> m_free mismatch (m_all=" + std::to_string(m_all.size()) +
                ", m_free=" + std::to_string(m_free.size()) + "): " + Text());
    }

    void destroy() override {
        if (m_all.size() != m_free.size())
            engine::Log::Warning("Destroying ObjectPool without returning all objects first: " + Text());
        const std::vector<Ptr> all = m_all;
        if (m_provider) {
            for (const Ptr& p : all) m_provider->onDestroy(p.get());
            m_provider->onReset();
        }
        m_all.clear();
        m_free.clear();
        m_slots.clear();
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
        if (n > 0 || m_prewarmed)
            ObjectPoolSupport::LogExpansion(ObjectPoolSupport::ExpansionText(*this, m_provider.get()));
        const int g = ObjectPoolSupport::Growth(n, m_initialCapacity, m_expansionMethod, Text());
        for (int i = 0; i < g; ++i) {
            Ptr p = m_provider->instantiate();
            if (!p) {
                engine::Log::Error("Instance provider made no object: " + Text());
                return;
            }
            m_slots[p.get()] = Slot{m_all.size(), true};
            m_free.push_back(p);
            m_all.push_back(std::move(p));
        }
    }

    // "<pool> - <provider>", as the log lines name them.
    std::string Text() const { return ObjectPoolSupport::Text(*this, m_provider.get()); }

    ObjectPoolExpansionMethod m_expansionMethod = ObjectPoolExpansionMethod::DOUBLE;
    std::shared_ptr<Provider> m_provider;
    int m_initialCapacity = 0;
    bool m_prewarmed = false;
    // Where each object stands in m_all and whether it is free: returns are frequent, and a
    // search of both lists each time grows with the pool.
    struct Slot {
        size_t index;
        bool free;
    };
    std::vector<Ptr> m_all;
    std::vector<Ptr> m_free;
    std::unordered_map<const T*, Slot> m_slots;
};
