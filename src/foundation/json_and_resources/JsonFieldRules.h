#pragma once
// The rules by which a JSON value fits a record's field, shared by every reader of records (the
// document reader of App::JsonUtils and the streaming row reader of the master cache), so that
// one text gives one result whichever reader reads it:
//
// - a key that names a field sets it; a key that names none is ignored with whatever it holds;
// - a key repeated in one object counts at its last occurrence, as if the earlier ones were
//   not there;
// - null leaves the field as it is (an optional or pointer field is reset);
// - flags take only booleans, texts only strings; integers and enumerations take numbers with
//   an integral value that fits the field's type; float and double take numbers within their
//   range (a number too large for a double parses as infinity, which no field takes, since
//   JSON could not write it back);
// - texts nest at most MAX_DEPTH arrays and objects deep;
// - a number with a fraction or an exponent is read from its own text, correctly rounded
//   (ExactDouble), so that every double written reads back as itself.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace App {

struct JsonFieldRules {
    static constexpr int MAX_DEPTH = 128;

    // One JSON value as a reader sees it; arrays and objects only as their kind.
    struct Scalar {
        enum class Kind : std::uint8_t { Null, Bool, Int64, UInt64, Double, String, Array, Object };
        Kind kind = Kind::Null;
        std::int64_t i = 0;
        std::uint64_t u = 0;
        double d = 0;
        bool b = false;
        std::string_view s;
    };

    enum class Fit : std::uint8_t { Ok, WrongKind, NotAnInteger, OutOfRange };

    // Boost.JSON 1.81 reads many decimal texts as a neighbouring double (about a quarter of the
    // shortest forms of random doubles), so readers take the value from the number's text.
    // A text beyond the range of a double keeps the parser's value (infinity, or zero).
    static double ExactDouble(double parsed, std::string_view text) {
        double exact = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), exact);
        return r.ec == std::errc() && r.ptr == text.data() + text.size() ? exact : parsed;
    }

    // The field types that take a scalar.
    template <class T>
    static constexpr bool IsScalarField =
        std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

    // Sets out from v under the rules above; out is left as it is unless the result is Ok.
    template <class T> static Fit Assign(T& out, const Scalar& v) {
        using K = Scalar::Kind;
        if (v.kind == K::Null) return Fit::Ok;
        if constexpr (std::is_same_v<T, bool>) {
            if (v.kind != K::Bool) return Fit::WrongKind;
            out = v.b;
            return Fit::Ok;
        } else if constexpr (std::is_enum_v<T>) {
            auto raw = static_cast<std::underlying_type_t<T>>(out);
            const Fit fit = Assign(raw, v);
            if (fit == Fit::Ok) out = static_cast<T>(raw);
            return fit;
        } else if constexpr (std::is_integral_v<T>) {
            using L = std::numeric_limits<T>;
            switch (v.kind) {
            case K::Int64:
                if constexpr (std::is_signed_v<T>) {
                    if (v.i < L::min() || v.i > L::max()) return Fit::OutOfRange;
                } else {
                    if (v.i < 0 || static_cast<std::uint64_t>(v.i) > L::max()) return Fit::OutOfRange;
                }
                out = static_cast<T>(v.i);
                return Fit::Ok;
            case K::UInt64:
                if (v.u > static_cast<std::uint64_t>(L::max())) return Fit::OutOfRange;
                out = static_cast<T>(v.u);
                return Fit::Ok;
            case K::Double:
                if (std::trunc(v.d) != v.d) return Fit::NotAnInteger;
                // The upper bound is exclusive: a 64-bit type's largest value rounds up to 2^63
                // (or 2^64) as a double, and that double itself does not fit.
                if (!(v.d >= static_cast<double>(L::min())) || !(v.d < static_cast<double>(L::max()) + 1.0))
                    return Fit::OutOfRange;
                out = static_cast<T>(v.d);
                return Fit::Ok;
            default: return Fit::WrongKind;
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            double d = 0;
            switch (v.kind) {
            case K::Double: d = v.d; break;
            case K::Int64: d = static_cast<double>(v.i); break;
            case K::UInt64: d = static_cast<double>(v.u); break;
            default: return Fit::WrongKind;
            }
            if (!std::isfinite(d)) return Fit::OutOfRange;
            if constexpr (std::is_same_v<T, float>) {
                if (std::fabs(d) > std::numeric_limits<float>::max()) return Fit::OutOfRange;
            }
            out = static_cast<T>(d);
            return Fit::Ok;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (v.kind != K::String) return Fit::WrongKind;
            out.assign(v.s.data(), v.s.size());
            return Fit::Ok;
        } else {
            static_assert(IsScalarField<T>, "this field type takes no scalar");
            return Fit::WrongKind;
        }
    }
};

} // namespace App
