/*
 * Keeps two lists per key: all objects made for it, and those free to hand out. getObject finds
 * the key's entry, adds one on first use, and grows it through the provider when nothing is free;
 * returnObject cleans the object and puts it back on the free list. The entries sit in a vector,
 * with a map from key to position, so serving a new key can move them and invalidate pointers to
 * them.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "foundation/scene/EngineUtils.h"
#include "foundation/pools/IGenericObjectPool.h"
#include "foundation/pools/ITypedObjectPool.h"
#include "foundation/pools/ObjectPoolSupport.h"

// A pool whose objects are sorted by a key (a resource name or an enumeration value), filled
// by one keyed provider. Keys enumerate in the order they were first served.
template <class T, class V> class TypedObjectPool : public ITypedObjectPool<T, V>, public IGenericObjectPool {
public:
    using Ptr = std::shared_ptr<T>;
    using Provider = ITypedInstanceProvider<T, V>;
    // Initial capacities per key, in the order the keys are prewarmed.
    using CapacityTable = std::vector<std::pair<V, int>>;
    using ITypedObjectPool<T, V>::returnObject;

    TypedObjectPool() = default;
    TypedObjectPool(std::shared_ptr<Provider> instanceProvider, int initialCapacityGlobal,
                    std::optional<CapacityTable> initialCapacityPerType, ObjectPoolExpansionMethod expansionMethod,
                    bool preWarm) {
        // Provider and capacities are in place before prewarming, because getObject reads both.
        // Without a table no key is known yet, so the preWarm flag does nothing.
        SetInstanceProvider(std::move(instanceProvider));
        m_initialCapacityGlobal = initialCapacityGlobal;
        SetExpansionMethod(expansionMethod);
        m_initialCapacityPerType = std::move(initialCapacityPerType);
        if (preWarm && m_initialCapacityPerType) {
            // A copy, so that a provider calling SetInitialCapacityPerType while it creates does
            // not change the list under the loop.
            const CapacityTable table = *m_initialCapacityPerType;
            for (const auto& entry : table) this->preWarm(entry.first);
        }
    }
    TypedObjectPool(const TypedObjectPool&) = delete;
    TypedObjectPool& operator=(const TypedObjectPool&) = delete;

    ObjectPoolExpansionMethod ExpansionMethod() const override { return m_expansionMethod; }
    void SetExpansionMethod(ObjectPoolExpansionMethod method) override { m_expansionMethod = method; }
    std::shared_ptr<Provider> InstanceProvider() const override { return m_provider; }
    void SetInstanceProvider(std::shared_ptr<Provider> provider) override { m_provider = std::move(provider); }
    int InitialCapacityGlobal() const { return m_initialCapacityGlobal; }
    void SetInitialCapacityGlobal(int capacity) { m_initialCapacityGlobal = capacity; }
    const std::optional<CapacityTable>& InitialCapacityPerType() const { return m_initialCapacityPerType; }
    void SetInitialCapacityPerType(std::optional<CapacityTable> table) { m_initialCapacityPerType = std::move(table); }

    Ptr getObject(const V& key) override {
        Entry* e = FindEntry(key);
        if (!e) {
            m_index.emplace(key, m_entries.size());
            m_entries.push_back(Entry{key, {}, {}, false});
            e = &m_entries.back();
            const int c = CapacityOf(key);
            if (c > 0) {
                e->all.reserve(static_cast<size_t>(c));
                e->free.reserve(static_cast<size_t>(c));
            }
        }
        if (e->free.empty()) {
            Grow(*e);
            // Growing runs provider code that may add keys or destroy the pool, so the entry is
            // looked up again. The caller gets null when nothing is free even now.
            e = FindEntry(key);
            if (!e || e->free.empty()) return nullptr;
        }
        Ptr top = std::move(e->free.back());
        e->free.pop_back();
        return top;
    }

    void returnObject(T* object, const V& key) override {
        Entry* e = FindEntry(key);
        if (!e) {
            engine::Log::Error("Trying to return object of type '" + KeyText(key) +
                               "' to pool that never served that type: " + Text());
            return;
        }
        // Only this key's objects are searched, so one returned under a different key is refused
        // with an error. A null object ends the same way.
        Ptr owned = object ? ObjectPoolSupport::Find(e->all, object) : nullptr;
        if (!owned) {
            engine::Log::Error("Trying to return object of type '" + KeyText(key) +
                               "' to pool without existing in m_all container: " + Text());
            return;
        }
        // A second return of a free object is ignored; otherwise it would stand twice in the list
        // and be served to two callers.
        if (ObjectPoolSupport::Holds(e->free, object)) return;
        if (m_provider) m_provider->onReturn(object);
        ObjectPoolSupport::CleanUp(object);
        e->free.push_back(std::move(owned));
    }

    // Taking one object makes a new key grow to its capacity, and returning it leaves them all
    // free: with a capacity of 5, CountAll and CountFree both read 5. The flag is set last, so
    // this first growth is not logged as an expansion.
    void preWarm(const V& key) override {
        if (Ptr p = getObject(key)) returnObject(p.get(), key);
        if (Entry* e = FindEntry(key)) e->prewarmed = true;
    }

    void forceReturnAll() override {
        // Key and list are copied because returning runs provider code that may serve new keys and
        // move the entries. The size is read each round, so keys added meanwhile are visited too.
        for (size_t k = 0; k < m_entries.size(); ++k) {
            const V key = m_entries[k].key;
            const std::vector<Ptr> all = m_entries[k].all;
            for (const Ptr& p : all) {
                Entry* e = FindEntry(key);
                if (e && !ObjectPoolSupport::Holds(e->free, p.get())) returnObject(p.get(), key);
            }
        }
    }

    void destroy() override {
        std::vector<Entry> entries;
        // Emptied before the callbacks, so a provider that calls back finds no old entries. The
        // local list keeps the objects alive until the provider has finished with them, handed-out
        // ones included.
        entries.swap(m_entries);
        m_index.clear();
        for (const Entry& e : entries) {
            if (e.all.size() != e.free.size())
                engine::Log::Warning("Destroying TypedObjectPool without returning all objects first: " + Text() +
                                     " - " + KeyText(e.key));
            if (m_provider)
                for (const Ptr& p : e.all) m_provider->onDestroy(p.get());
        }
        if (m_provider) m_provider->reset();
    }

    int CountAll(const V& key) const {
        const Entry* e = FindEntry(key);
        return e ? static_cast<int>(e->all.size()) : 0;
    }
    int CountFree(const V& key) const {
        const Entry* e = FindEntry(key);
        return e ? static_cast<int>(e->free.size()) : 0;
    }
    bool Prewarmed(const V& key) const {
        const Entry* e = FindEntry(key);
        return e && e->prewarmed;
    }

    // An enumeration shows its number; a key type without a text form shows its type name, so its
    // keys read alike.
    static std::string KeyText(const V& key) {
        if constexpr (std::is_enum_v<V>)
            return std::to_string(static_cast<long long>(key));
        else if constexpr (std::is_arithmetic_v<V>)
            return std::to_string(key);
        else if constexpr (std::is_convertible_v<const V&, std::string>)
            return std::string(key);
        else
            return EngineUtils::TypeName(typeid(V));
    }

private:
    // The free list is a subset of all; objects in all but not in free are handed out.
    struct Entry {
        V key;
        std::vector<Ptr> all;
        std::vector<Ptr> free;
        bool prewarmed = false;
    };

    // A table row wins over the global value, and the first of duplicate rows counts. With a row
    // {A, 3} and a global 5, A gets 3 and other keys 5.
    int CapacityOf(const V& key) const {
        if (m_initialCapacityPerType)
            for (const auto& [k, c] : *m_initialCapacityPerType)
                if (k == key) return c;
        return m_initialCapacityGlobal;
    }

    void Grow(Entry& e) {
        if (!m_provider) {
            engine::Log::Error("Object pool without an instance provider cannot create objects: " + Text());
            return;
        }
        const int n = static_cast<int>(e.all.size());
        const std::string typeText = " and type '" + KeyText(e.key) + "'";
        if (n > 0 || e.prewarmed) {
            const std::string text = ObjectPoolSupport::ExpansionText(*this, m_provider.get()) + typeText;
            if (n > 0)
                ObjectPoolSupport::LogExpansion(text);
            else if (IGenericObjectPool::s_editorDiagnostics)
                engine::Log::Warning(text);
        }
        // With DOUBLE and a capacity of 4, the totals for a key run 4, 12, 36.
        const int g = ObjectPoolSupport::Growth(n, CapacityOf(e.key), m_expansionMethod, Text() + typeText);
        const V key = e.key; // the provider may serve this pool again while it creates
        for (int i = 0; i < g; ++i) {
            Ptr p = m_provider->instantiate(key);
            if (!p) {
                engine::Log::Error("Instance provider made no object of type '" + KeyText(key) + "': " + Text());
                return;
            }
            // Looked up in each round, since instantiate may have moved the entries; null means
            // the pool was destroyed meanwhile, and growth stops.
            Entry* current = FindEntry(key);
            if (!current) return;
            // Copied here and moved below: in the reverse order the free list would receive a null
            // pointer.
            current->free.push_back(p);
            current->all.push_back(std::move(p));
        }
    }

    Entry* FindEntry(const V& key) {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second];
    }
    const Entry* FindEntry(const V& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second];
    }
    // "<pool> - <provider>", as the log lines name them.
    std::string Text() const { return ObjectPoolSupport::Text(*this, m_provider.get()); }

    ObjectPoolExpansionMethod m_expansionMethod = ObjectPoolExpansionMethod::DOUBLE;
    std::shared_ptr<Provider> m_provider;
    int m_initialCapacityGlobal = 0;
    std::optional<CapacityTable> m_initialCapacityPerType;
    // Entries are appended and not removed one by one, so the positions in m_index hold until
    // destroy empties both.
    std::vector<Entry> m_entries;
    std::unordered_map<V, size_t> m_index;
};
