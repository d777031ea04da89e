/*
 * Sorts a vector by halving it recursively down to sequences of at most one element and joining
 * the halves pairwise. Sort builds a tree of Merge sequences, and each pull on the outermost
 * enumerator passes down the tree to the side that supplied the last element. An enumerator holds
 * one pending element per side, and the two sides must already be sorted by the same comparison.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/collections/LazySequence.h"

// A lazy merge sort: the split happens at once, every comparison when the result is enumerated
// (again on each enumeration). Equal elements come out right part first, so it is not stable.
class MergeSort {
public:
    template <class T> using Compare = std::function<int(const T&, const T&)>;

    template <class T> static LazySequence<T> Sort(const std::vector<T>& items, Compare<T> compare) {
        if (items.size() < 2) return LazySequence<T>(items);
        // With an odd size the left half is the shorter one: 5 elements split into 2 and 3.
        std::size_t half = items.size() / 2;
        std::vector<T> left(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(half));
        std::vector<T> right(items.begin() + static_cast<std::ptrdiff_t>(half), items.end());
        return Merge(Sort(left, compare), Sort(right, compare), compare);
    }

    template <class T> static LazySequence<T> Merge(LazySequence<T> a1, LazySequence<T> a2, Compare<T> compare) {
        return LazySequence<T>([a1, a2, compare] {
            auto e1 = a1.GetEnumerator();
            auto e2 = a2.GetEnumerator();
            // Both heads are read before the enumerator is returned, so nested merges already
            // compare at this point.
            std::optional<T> first1 = e1();
            std::optional<T> first2 = e2();
            return typename LazySequence<T>::Enumerator([e1 = std::move(e1), e2 = std::move(e2), compare,
                                                         x1 = std::move(first1),
                                                         x2 = std::move(first2)]() mutable -> std::optional<T> {
                std::optional<T> out;
                if (x1 && x2) {
                    if (compare(*x1, *x2) < 0) {
                        // Moving from x1 leaves the optional engaged, so the refill below has to
                        // follow; it becomes empty when that side runs out.
                        out = std::move(x1);
                        x1 = e1();
                    } else {
                        out = std::move(x2);
                        x2 = e2();
                    }
                } else if (x1) {
                    out = std::move(x1);
                    x1 = e1();
                } else if (x2) {
                    out = std::move(x2);
                    x2 = e2();
                }
                // Stays empty once both heads are empty, which marks the end.
                return out;
            });
        });
    }
};
