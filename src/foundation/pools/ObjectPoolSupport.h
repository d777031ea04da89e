#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Log.h"
#include "foundation/formatting/CustomDebug.h"
#include "foundation/scene/EngineUtils.h"
#include "foundation/pools/IGenericObjectPool.h"
#include "foundation/pools/IPoolable.h"
#include "foundation/pools/ObjectPoolExpansionMethod.h"

// What ObjectPool and TypedObjectPool share: the growth rule, the identity searches of their
// lists, the cleaning of a returned object and the texts of their log lines.
class ObjectPoolSupport {
public:
    // How many objects a pool with no free object creates: the initial capacity when it holds
    // none, else twice what it holds (DOUBLE) or one (SINGLE). A growth below one would fail
    // the caller, so it creates one object instead, with a warning naming the pool.
    static int Growth(int held, int initialCapacity, ObjectPoolExpansionMethod method, const std::string& where) {
        int g = 0;
        if (held == 0)
            g = initialCapacity;
        else if (method == ObjectPoolExpansionMethod::DOUBLE)
            g = 2 * held;
        else if (method == ObjectPoolExpansionMethod::SINGLE)
            g = 1;
        if (g >= 1) return g;
        engine::Log::Warning("Object pool growth of " + std::to_string(g) + " (initial capacity " +
                             std::to_string(initialCapacity) + "); creating one object: " + where);
        return 1;
    }

    // The yellow diagnostic line of a growing pool; written only where the editor stands.
    static void LogExpansion(const std::string& text) {
        if (IGenericObjectPool::s_editorDiagnostics)
            CustomDebug::Log(text, engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    }

    template <class T> static bool Holds(const std::vector<std::shared_ptr<T>>& list, const T* object) {
        for (const auto& p : list)
            if (p.get() == object) return true;
        return false;
    }
    template <class T> static std::shared_ptr<T> Find(const std::vector<std::shared_ptr<T>>& list, const T* object) {
        for (const auto& p : list)
            if (p.get() == object) return p;
        return nullptr;
    }

    // The object's own cleaning, after the provider's onReturn.
    template <class T> static void CleanUp(T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (auto* poolable = dynamic_cast<IPoolable*>(object)) poolable->cleanUpForReuse();
        }
    }

    template <class Pool, class Provider> static std::string Text(const Pool& pool, const Provider* provider) {
        return EngineUtils::TypeName(typeid(pool)) + " - " +
               (provider ? EngineUtils::TypeName(typeid(*provider)) : std::string("null"));
    }
    template <class Pool, class Provider> static std::string ExpansionText(const Pool& pool, const Provider* provider) {
        return "Expanding object pool: '" + EngineUtils::TypeName(typeid(pool)) + "' with instance provider: '" +
               (provider ? EngineUtils::TypeName(typeid(*provider)) : std::string("null")) + "'";
    }
};
