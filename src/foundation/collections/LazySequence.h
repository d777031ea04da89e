#pragma once
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A sequence computed when it is enumerated: every begin() starts a fresh enumeration from
// the factory, so the work (comparisons, random draws) runs again each time.
template <class T> class LazySequence {
public:
    // Yields the next element, or nothing at the end.
    using Enumerator = std::function<std::optional<T>()>;
    using Factory = std::function<Enumerator()>;

    LazySequence() : m_factory([] { return Enumerator([] { return std::optional<T>(); }); }) {}
    explicit LazySequence(Factory factory) : m_factory(std::move(factory)) {}
    // A sequence over a copy of the elements.
    LazySequence(std::vector<T> items) { // NOLINT: a list is a sequence
        auto shared = std::make_shared<const std::vector<T>>(std::move(items));
        m_factory = [shared] {
            return Enumerator([shared, i = std::size_t(0)]() mutable -> std::optional<T> {
                if (i >= shared->size()) return std::nullopt;
                return (*shared)[i++];
            });
        };
    }

    Enumerator GetEnumerator() const { return m_factory(); }

    class iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        explicit iterator(Enumerator e) : m_next(std::make_shared<Enumerator>(std::move(e))) { Advance(); }
        const T& operator*() const { return *m_current; }
        const T* operator->() const { return &*m_current; }
        iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(std::default_sentinel_t) const { return !m_current.has_value(); }

    private:
        void Advance() { m_current = (*m_next)(); }
        std::shared_ptr<Enumerator> m_next;
        std::optional<T> m_current;
    };
    iterator begin() const { return iterator(m_factory()); }
    std::default_sentinel_t end() const { return {}; }

    std::vector<T> ToList() const {
        std::vector<T> out;
        for (const T& e : *this) out.push_back(e);
        return out;
    }

private:
    Factory m_factory;
};
