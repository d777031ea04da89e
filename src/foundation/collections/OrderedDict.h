#pragma once
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace App {

// A dictionary that keeps insertion order: parallel key and value lists and an index from key
// to position. Enumerates (key, value) pairs in insertion order.
template <class K, class V> class OrderedDict {
public:
    std::vector<K> Keys;
    std::vector<V> Values;
    std::unordered_map<K, std::size_t> IndexDict;

    OrderedDict() = default;
    OrderedDict(const OrderedDict& other) : Keys(other.Keys), Values(other.Values) { RebuildIndex(); }
    OrderedDict& operator=(const OrderedDict& other) {
        if (this != &other) {
            Keys = other.Keys;
            Values = other.Values;
            RebuildIndex();
        }
        return *this;
    }
    OrderedDict(OrderedDict&&) noexcept = default;
    OrderedDict& operator=(OrderedDict&&) noexcept = default;
    OrderedDict(std::initializer_list<std::pair<K, V>> pairs) {
        for (const auto& [k, v] : pairs) add(k, v);
    }

    int Count() const { return static_cast<int>(Keys.size()); }
    bool empty() const { return Keys.empty(); }
    std::size_t size() const { return Keys.size(); }

    const K& keyAt(int position) const { return Keys.at(static_cast<std::size_t>(position)); }
    V& valueAt(int position) { return Values.at(static_cast<std::size_t>(position)); }
    const V& valueAt(int position) const { return Values.at(static_cast<std::size_t>(position)); }

    bool contains(const K& key) const {
        Sync();
        return IndexDict.count(key) != 0;
    }

    // The value of a present key. An absent key is the caller's error: it is logged and a
    // default value is returned.
    V& get(const K& key) {
        if (V* v = TryGet(key)) return *v;
        engine::Log::Error("OrderedDict: the key is not present");
        m_missing = V{};
        return m_missing;
    }
    const V& get(const K& key) const { return const_cast<OrderedDict*>(this)->get(key); }
    // The value of the key, added with a default value when absent.
    V& operator[](const K& key) {
        if (V* v = TryGet(key)) return *v;
        add(key, V{});
        return Values.back();
    }

    V* TryGet(const K& key) {
        Sync();
        auto it = IndexDict.find(key);
        return it == IndexDict.end() ? nullptr : &Values[it->second];
    }
    const V* TryGet(const K& key) const { return const_cast<OrderedDict*>(this)->TryGet(key); }

    // Appends the pair. A key may be added once: a second add is logged and ignored.
    bool add(const K& key, V value) {
        Sync();
        if (IndexDict.count(key)) {
            engine::Log::Error("OrderedDict: an item with the same key has already been added");
            return false;
        }
        IndexDict.emplace(key, Keys.size());
        Keys.push_back(key);
        Values.push_back(std::move(value));
        return true;
    }
    // Replaces the value of a present key in place, else appends the pair.
    void set(const K& key, V value) {
        if (V* v = TryGet(key))
            *v = std::move(value);
        else
            add(key, std::move(value));
    }
    // Deletes a present key and its value; later keys move one position forward.
    bool remove(const K& key) {
        Sync();
        auto it = IndexDict.find(key);
        if (it == IndexDict.end()) return false;
        std::size_t position = it->second;
        Keys.erase(Keys.begin() + static_cast<std::ptrdiff_t>(position));
        Values.erase(Values.begin() + static_cast<std::ptrdiff_t>(position));
        RebuildIndex();
        return true;
    }
    void clear() {
        Keys.clear();
        Values.clear();
        IndexDict.clear();
    }

    template <bool Const> class Iterator {
    public:
        using Dict = std::conditional_t<Const, const OrderedDict, OrderedDict>;
        using value_type = std::pair<const K&, std::conditional_t<Const, const V&, V&>>;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(Dict* d, std::size_t i) : m_dict(d), m_index(i) {}
        value_type operator*() const { return {m_dict->Keys[m_index], m_dict->Values[m_index]}; }
        Iterator& operator++() {
            ++m_index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++m_index;
            return old;
        }
        bool operator==(const Iterator& o) const { return m_index == o.m_index; }

    private:
        Dict* m_dict = nullptr;
        std::size_t m_index = 0;
    };
    Iterator<false> begin() { return {this, 0}; }
    Iterator<false> end() { return {this, Keys.size()}; }
    Iterator<true> begin() const { return {this, 0}; }
    Iterator<true> end() const { return {this, Keys.size()}; }

private:
    // The lists are public: rebuild the index whenever it and the keys differ in size.
    void Sync() const {
        if (IndexDict.size() != Keys.size()) const_cast<OrderedDict*>(this)->RebuildIndex();
    }
    void RebuildIndex() {
        IndexDict.clear();
        for (std::size_t i = 0; i < Keys.size(); ++i) IndexDict[Keys[i]] = i;
    }

    V m_missing{};
};

} // namespace App
