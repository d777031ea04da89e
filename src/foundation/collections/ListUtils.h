#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Pellworks {

class ListUtils {
public:
    // Sorts elements[left..right] in place; onSort(element, position) is called for both
    // positions of every exchange (j first, then i), an exchange of a position with itself included.
    template <class T, class Compare, class OnSort>
    static void QuickSort(std::vector<T>& elements, int left, int right, Compare&& comparisonMethod, OnSort&& onSort) {
        if (left < 0 || right >= static_cast<int>(elements.size()) || left > right) return;
        auto at = [&](int k) -> T& { return elements[static_cast<std::size_t>(k)]; };
        const T pivot = at((left + right) / 2);
        int i = left, j = right;
        while (i <= j) {
            // Bounded so that an inconsistent comparison cannot run off the list.
            while (i < right && comparisonMethod(at(i), pivot) < 0) ++i;
            while (j > left && comparisonMethod(at(j), pivot) > 0) --j;
            if (i <= j) {
                using std::swap;
                swap(at(i), at(j));
                onSort(at(j), j);
                onSort(at(i), i);
                ++i;
                --j;
            }
        }
        if (left < j) QuickSort(elements, left, j, comparisonMethod, onSort);
        if (i < right) QuickSort(elements, i, right, comparisonMethod, onSort);
    }

    // Replaces the first element that satisfies the condition, else appends.
    template <class T, class Condition>
    static void AddOrUpdate(std::vector<T>& in_list, T in_value, Condition&& in_condition) {
        for (T& e : in_list)
            if (in_condition(e)) {
                e = std::move(in_value);
                return;
            }
        in_list.push_back(std::move(in_value));
    }
};

} // namespace Pellworks
