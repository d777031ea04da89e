#pragma once
#include <concepts>

namespace GameLogic {

// A row that yields its own primary key. Keys compare by value (operator==).
template <class DATA, class T_KEY>
concept IHavePrimaryKey = requires(const DATA& row) {
    { row.GetPrimaryKey() } -> std::convertible_to<T_KEY>;
}
&&std::equality_comparable<T_KEY>;

} // namespace GameLogic
