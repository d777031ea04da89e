#pragma once
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace GameLogic::detail {

// A well-mixed hash of any key type the tables use (integers, enumerations, text, pairs,
// tuples and described key records). Used only inside the merge, to keep it linear in the
// number of rows; lookups stay by value in list order.
struct KeyHash {
    static size_t Mix(size_t seed, size_t value) {
        // 64-bit mixing in the manner of boost::hash_combine.
        uint64_t x = seed + 0x9e3779b97f4a7c15ULL + value;
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
        return static_cast<size_t>(x ^ (x >> 31));
    }

    template <class K> size_t operator()(const K& key) const {
        if constexpr (std::is_enum_v<K>) {
            return Mix(0, static_cast<size_t>(static_cast<std::underlying_type_t<K>>(key)));
        } else if constexpr (std::is_integral_v<K>) {
            return Mix(0, static_cast<size_t>(key));
        } else if constexpr (std::is_convertible_v<const K&, std::string_view>) {
            return std::hash<std::string_view>{}(std::string_view(key));
        } else if constexpr (requires { std::tuple_size<K>::value; }) {
            size_t seed = 0;
            std::apply([&](const auto&... part) { ((seed = Mix(seed, (*this)(part))), ...); }, key);
            return seed;
        } else {
            static_assert(boost::describe::has_describe_members<K>::value, "a key record must be described");
            size_t seed = 0;
            boost::mp11::mp_for_each<boost::describe::describe_members<K, boost::describe::mod_public>>(
                [&](auto member) { seed = Mix(seed, (*this)(key.*member.pointer)); });
            return seed;
        }
    }
};

} // namespace GameLogic::detail
