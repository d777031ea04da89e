#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Log.h"

namespace App {

// Reusable scratch lists per element type, for short-lived query results.
template <class T> class ListPool {
public:
    using List = std::shared_ptr<std::vector<T>>;

    // A cleared list: the last one returned, else a new one.
    static List Get() {
        auto& stack = Stack();
        if (stack.empty()) return std::make_shared<std::vector<T>>();
        List list = std::move(stack.back());
        stack.pop_back();
        return list;
    }

    // Clears the list and keeps it for reuse; a list already held is refused with an error.
    static void Return(const List& list) {
        if (!list) return;
        list->clear();
        auto& stack = Stack();
        if (std::find(stack.begin(), stack.end(), list) != stack.end()) {
            engine::Log::Error("Trying to return an object that is already released to the pool.");
            return;
        }
        stack.push_back(list);
    }

    static size_t PooledCount() { return Stack().size(); }

private:
    static std::vector<List>& Stack() {
        static std::vector<List> m_stack = [] {
            std::vector<List> s;
            s.reserve(4);
            return s;
        }();
        return m_stack;
    }
};

} // namespace App
