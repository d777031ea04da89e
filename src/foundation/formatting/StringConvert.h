#pragma once
#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// The display text of a value as the utilities write it: texts unchanged, integers in decimal,
// booleans "True"/"False", floating numbers with up to 15 (double) or 7 (float) significant
// digits, described enumerations by member name (else their number), and anything with a
// ToString() member through it.
class StringConvert {
public:
    static std::string FromDouble(double v);
    static std::string FromFloat(float v);

    template <class T> static std::string ToText(const T& value) {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, std::string>) {
            return value;
        } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
            if constexpr (std::is_pointer_v<U>)
                if (!value) return {};
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<U, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<U, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_integral_v<U>) {
            char buf[24];
            auto r = std::to_chars(buf, buf + sizeof buf, value);
            return std::string(buf, r.ptr);
        } else if constexpr (std::is_same_v<U, float>) {
            return FromFloat(value);
        } else if constexpr (std::is_floating_point_v<U>) {
            return FromDouble(static_cast<double>(value));
        } else if constexpr (std::is_enum_v<U>) {
            if constexpr (boost::describe::has_describe_enumerators<U>::value) {
                if (const char* name = boost::describe::enum_to_string(value, nullptr)) return name;
            }
            return ToText(static_cast<std::underlying_type_t<U>>(value));
        } else if constexpr (requires { value.ToString(); }) {
            return std::string(value.ToString());
        } else if constexpr (requires { value->ToString(); }) {
            return value ? std::string(value->ToString()) : std::string();
        } else if constexpr (requires {
                                 *value;
                                 bool(value);
                             }) {
            return value ? ToText(*value) : std::string(); // optionals and pointers: empty when none
        } else {
            static_assert(sizeof(U) == 0, "no text form for this type");
        }
    }
};
