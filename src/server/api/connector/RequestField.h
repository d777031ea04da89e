#pragma once
#include <charconv>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "foundation/json_and_resources/JsonUtils.h"

namespace Api {

// The text a request field carries: integers and enumeration values as plain decimal numbers
// (a leading "-" when negative, no grouping), flags as "1" and "0", lists of integers joined by
// "," (no spaces, no trailing comma; empty for an empty list), rows as their JSON text.
class RequestField {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string FromInteger(T value) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, value);
        return std::string(buf, r.ptr);
    }
    template <class E>
    requires std::is_enum_v<E>
    static std::string FromEnum(E value) { return FromInteger(static_cast<std::underlying_type_t<E>>(value)); }
    static std::string FromFlag(bool value) { return value ? "1" : "0"; }

    template <std::integral T> static std::string FromList(std::span<const T> values) {
        std::string out;
        for (size_t i = 0; i < values.size(); ++i) {
            if (i) out.push_back(',');
            out.append(FromInteger(values[i]));
        }
        return out;
    }
    template <std::integral T> static std::string FromList(const std::vector<T>& values) {
        return FromList(std::span<const T>(values));
    }

    template <App::JsonDetail::Record T> static std::string FromRow(const T& row) {
        return App::JsonUtils::Serialize(row);
    }
};

} // namespace Api
