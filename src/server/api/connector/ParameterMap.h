/*
 * Keeps text pairs in a vector and finds keys by a linear scan, so iteration follows the order in
 * which keys were first set.
 */
#pragma once
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Api {

// The text fields of a request in insertion order. Setting a key again replaces its value in
// place, as an indexer would.
class ParameterMap {
public:
    using Pair = std::pair<std::string, std::string>;

    ParameterMap() = default;
    // Goes through Set, so a repeated key keeps its first place and takes the last value: A=1,
    // B=2, A=3 gives A=3, B=2.
    ParameterMap(std::initializer_list<Pair> pairs) {
        for (const auto& [k, v] : pairs) Set(k, v);
    }

    void Set(std::string_view key, std::string value) {
        if (std::string* held = Find(key)) {
            *held = std::move(value);
            return;
        }
        m_items.emplace_back(std::string(key), std::move(value));
    }
    // Null when the key is absent. The pointer leads into the vector, so a Set that adds a key may
    // invalidate it.
    std::string* Find(std::string_view key) {
        auto it = std::find_if(m_items.begin(), m_items.end(), [&](const Pair& p) { return p.first == key; });
        return it == m_items.end() ? nullptr : &it->second;
    }
    const std::string* Find(std::string_view key) const { return const_cast<ParameterMap*>(this)->Find(key); }

    std::span<const Pair> Items() const { return m_items; }
    bool empty() const { return m_items.empty(); }
    size_t size() const { return m_items.size(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    // Order counts: the same pairs set in another order compare unequal.
    bool operator==(const ParameterMap&) const = default;

private:
    std::vector<Pair> m_items;
};

} // namespace Api
