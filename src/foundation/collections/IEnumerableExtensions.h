#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/collections/LazySequence.h"
#include "platform/Random.h"

class IEnumerableExtensions {
public:
    // Runs the action on each element in order: action(element) or action(index, element).
    template <class R, class F> static void ForEach(R&& source, F&& action) {
        if constexpr (std::is_invocable_v<F&, int, decltype(*std::begin(source))>) {
            int index = 0;
            for (auto&& e : source) action(index++, e);
        } else {
            for (auto&& e : source) action(e);
        }
    }

    // The elements in random order: each enumeration gives every element a fresh random
    // 128-bit key and yields them in ascending key order.
    template <class R> static LazySequence<std::ranges::range_value_t<R>> Shuffle(const R& source) {
        using T = std::ranges::range_value_t<R>;
        auto items = std::make_shared<const std::vector<T>>(std::begin(source), std::end(source));
        return LazySequence<T>([items] {
            using Key = std::array<std::uint32_t, 4>;
            std::vector<std::pair<Key, std::size_t>> order;
            order.reserve(items->size());
            for (std::size_t i = 0; i < items->size(); ++i) {
                auto& random = platform::Random::Global();
                order.emplace_back(
                    Key{random.NextUInt32(), random.NextUInt32(), random.NextUInt32(), random.NextUInt32()}, i);
            }
            std::stable_sort(order.begin(), order.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            return typename LazySequence<T>::Enumerator(
                [items, order = std::move(order), i = std::size_t(0)]() mutable -> std::optional<T> {
                    if (i >= order.size()) return std::nullopt;
                    return (*items)[order[i++].second];
                });
        });
    }
};
