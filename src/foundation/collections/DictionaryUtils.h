#pragma once
#include <utility>

#include "foundation/collections/DictionaryAccess.h"

namespace Pellworks {

class DictionaryUtils {
public:
    template <class D, class K, class V> static void AddOrUpdate(D& in_dict, const K& in_key, V&& in_value) {
        DictionaryAccess::Set(in_dict, in_key, std::forward<V>(in_value));
    }
    // Exactly one of the two runs: the updater on the present value, else the adder.
    template <class D, class K, class Adder, class Updater>
    static void AddOrUpdate(D& in_dict, const K& in_key, Adder&& in_adder, Updater&& in_updater) {
        if (auto* v = DictionaryAccess::Find(in_dict, in_key))
            *v = in_updater(*v);
        else
            DictionaryAccess::TryAdd(in_dict, in_key, in_adder());
    }
    template <class D, class K, class V>
    static auto GetValueOrDefault(const D& in_dict, const K& in_key, const V& in_default) {
        using R = DictionaryAccess::ValueOf<D>;
        const auto* v = DictionaryAccess::Find(in_dict, in_key);
        return v ? R(*v) : R(in_default);
    }
};

} // namespace Pellworks
