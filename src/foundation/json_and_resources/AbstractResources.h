#pragma once
#include <string>
#include <utility>

#include "engine/Log.h"
#include "foundation/collections/OrderedDict.h"
#include "foundation/formatting/StringConvert.h"

namespace App {

// A keyed registry of resources. Resources are handles (pointers, shared pointers): an absent
// key gives an empty one.
template <class K, class T> class AbstractResources {
public:
    AbstractResources() = default;
    virtual ~AbstractResources() = default;

    int getNumResources() const { return m_resources.Count(); }
    bool containsResource(const K& key) const { return m_resources.contains(key); }
    T getResource(const K& key) const {
        const T* r = m_resources.TryGet(key);
        return r ? *r : T{};
    }
    // A key is registered once: a second registration is logged and ignored.
    bool addResource(const K& key, T resource) {
        if (m_resources.contains(key)) {
            engine::Log::Error("AbstractResources: the key \"" + StringConvert::ToText(key) +
                               "\" is already registered");
            return false;
        }
        m_resources.add(key, std::move(resource));
        return true;
    }

protected:
    OrderedDict<K, T> m_resources;
};

} // namespace App
