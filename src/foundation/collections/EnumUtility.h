#pragma once
#include <algorithm>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Log.h"

// Enumerations listed and parsed by member name. An enumeration used here is declared with
// BOOST_DESCRIBE_ENUM (or BOOST_DEFINE_ENUM_CLASS) next to it.
template <class T>
concept DescribedEnum = std::is_enum_v<T> && boost::describe::has_describe_enumerators<T>::value;

class EnumUtility {
public:
    // All values in ascending order of value (members sharing a value each appear).
    template <DescribedEnum T> static std::vector<T> Values() {
        std::vector<T> values;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto D) { values.push_back(D.value); });
        std::stable_sort(values.begin(), values.end(), [](T a, T b) {
            return static_cast<std::underlying_type_t<T>>(a) < static_cast<std::underlying_type_t<T>>(b);
        });
        return values;
    }

    template <DescribedEnum T> static int GetLength() {
        return static_cast<int>(boost::mp11::mp_size<boost::describe::describe_enumerators<T>>::value);
    }

    // The member of that exact name, or the value a text of decimal digits spells.
    template <DescribedEnum T> static std::optional<T> TryParse(std::string_view text) {
        std::optional<T> found;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto D) {
            if (!found && text == D.name) found = D.value;
        });
        if (found) return found;
        using U = std::underlying_type_t<T>;
        std::string_view digits = text;
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        U number{};
        if (digits.empty() || digits.front() == '+') return std::nullopt;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return static_cast<T>(number);
    }

    // The value 0 for an empty text; else the member named by the text. A text that names no
    // member is logged and gives nothing.
    template <DescribedEnum T> static std::optional<T> ParseEnumType(std::string_view str) {
        if (str.empty()) return static_cast<T>(0);
        std::optional<T> value = TryParse<T>(str);
        if (!value) engine::Log::Error("EnumUtility.ParseEnumType: \"" + std::string(str) + "\" names no member");
        return value;
    }
};
