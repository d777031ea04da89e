#pragma once
#include <algorithm>
#include <utility>

// Uniform access to the dictionaries the utilities accept: App::OrderedDict, the standard maps,
// and sequences of (key, value) pairs (searched linearly). Enumeration order is the
// container's own, so pass an insertion-ordered one where order matters.
namespace DictionaryAccess {

template <class D> using KeyOf = std::remove_cvref_t<decltype((*std::begin(std::declval<D&>())).first)>;
template <class D> using ValueOf = std::remove_cvref_t<decltype((*std::begin(std::declval<D&>())).second)>;

template <class D, class K> auto* Find(D& dict, const K& key) {
    if constexpr (requires { dict.TryGet(key); }) {
        return dict.TryGet(key);
    } else if constexpr (requires { dict.find(key) == dict.end(); }) {
        auto it = dict.find(key);
        return it == dict.end() ? nullptr : &it->second;
    } else {
        using V = decltype(std::begin(dict)->second);
        for (auto& entry : dict)
            if (entry.first == key) return &entry.second;
        return static_cast<std::remove_reference_t<V>*>(nullptr);
    }
}

// Adds the entry when the key is absent; false (and no change) when it is present.
template <class D, class K, class V> bool TryAdd(D& dict, const K& key, V&& value) {
    if (Find(dict, key)) return false;
    if constexpr (requires { dict.add(key, std::forward<V>(value)); })
        dict.add(key, std::forward<V>(value));
    else if constexpr (requires { dict.emplace(key, std::forward<V>(value)); })
        dict.emplace(key, std::forward<V>(value));
    else
        dict.emplace_back(key, std::forward<V>(value));
    return true;
}

template <class D, class K, class V> void Set(D& dict, const K& key, V&& value) {
    if (auto* existing = Find(dict, key))
        *existing = std::forward<V>(value);
    else
        TryAdd(dict, key, std::forward<V>(value));
}

template <class D> std::size_t Count(const D& dict) {
    return static_cast<std::size_t>(std::distance(std::begin(dict), std::end(dict)));
}

} // namespace DictionaryAccess
