#pragma once
// The simdjson on-demand peer: flat row records read from a parsed value by their described
// field names, by the same field rules as the project's readers (JsonFieldRules), so that both
// give the same rows from the same text.
#include <simdjson.h>

#include <array>
#include <boost/mp11/algorithm.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/json_and_resources/JsonFieldRules.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/RowArrayReader.h"

namespace simdjson_rows {

namespace od = simdjson::ondemand;
using Scalar = App::JsonFieldRules::Scalar;

// The scalar view of a value; arrays and objects give their kind only (no row field takes one).
inline bool ScalarOf(od::value value, Scalar& out) {
    od::json_type type;
    if (value.type().get(type)) return false;
    switch (type) {
    case od::json_type::null: out.kind = Scalar::Kind::Null; return true;
    case od::json_type::boolean: out.kind = Scalar::Kind::Bool; return !value.get_bool().get(out.b);
    case od::json_type::string: out.kind = Scalar::Kind::String; return !value.get_string().get(out.s);
    case od::json_type::array: out.kind = Scalar::Kind::Array; return true;
    case od::json_type::object: out.kind = Scalar::Kind::Object; return true;
    case od::json_type::number: {
        od::number_type number;
        if (value.get_number_type().get(number)) return false;
        switch (number) {
        case od::number_type::signed_integer: out.kind = Scalar::Kind::Int64; return !value.get_int64().get(out.i);
        case od::number_type::unsigned_integer: out.kind = Scalar::Kind::UInt64; return !value.get_uint64().get(out.u);
        default: out.kind = Scalar::Kind::Double; return !value.get_double().get(out.d);
        }
    }
    }
    return false;
}

// One row object into a record; false when a field does not fit (the row is then dropped).
template <class DATA> bool ReadRow(od::object object, DATA& row) {
    using Fields = GameLogic::detail::RowFields<DATA>;
    const auto& entries = Fields::entries;
    size_t next = 0;
    bool ok = true;
    for (auto field : object) {
        std::string_view key;
        if (field.unescaped_key().get(key)) return false;
        const typename Fields::Entry* hit = nullptr;
        auto matches = [&](const typename Fields::Entry& f) {
            return f.length == key.size() && std::char_traits<char>::compare(f.name, key.data(), key.size()) == 0;
        };
        if (next < entries.size() && matches(entries[next])) {
            hit = &entries[next];
        } else {
            for (const auto& f : entries)
                if (matches(f)) {
                    hit = &f;
                    break;
                }
        }
        if (!hit) continue; // an unknown key: the iterator skips its value
        next = static_cast<size_t>(hit - entries.data()) + 1;
        Scalar v;
        if (!ScalarOf(field.value(), v)) return false;
        if (!hit->set(row, v)) ok = false;
    }
    if (ok) {
        if constexpr (requires { row.OnAfterDeserialize(); }) row.OnAfterDeserialize();
    }
    return ok;
}

// A JSON array of row objects; elements that are not rows, or rows that do not fit, are skipped.
template <class DATA> std::vector<std::shared_ptr<DATA>> ReadRows(od::value value) {
    std::vector<std::shared_ptr<DATA>> rows;
    od::array array;
    if (value.get_array().get(array)) return rows;
    for (auto element : array) {
        od::object object;
        if (element.get_object().get(object)) continue;
        auto row = std::make_shared<DATA>();
        if (ReadRow(object, *row)) rows.push_back(std::move(row));
    }
    return rows;
}

// The public member names of a described record, in declaration order.
template <class T> struct MemberNames {
    template <template <class...> class L, class... D>
    static constexpr std::array<std::string_view, sizeof...(D)> Make(L<D...>) {
        return {std::string_view(D::name)...};
    }
    static constexpr auto value = Make(App::JsonDetail::Members<T>{});
};

// Any described record, list, optional or shared row, by the same rules as the project's record
// reader (unknown keys ignored, null leaves a field as it is or resets an optional or pointer);
// false when a value does not fit.
template <class T> bool ReadValue(od::value value, T& out) {
    namespace jd = App::JsonDetail;
    if constexpr (App::JsonFieldRules::IsScalarField<T>) {
        Scalar v;
        return ScalarOf(value, v) && App::JsonFieldRules::Assign(out, v) == App::JsonFieldRules::Fit::Ok;
    } else if constexpr (jd::IsVector<T>::value) {
        if (value.is_null()) return true;
        od::array array;
        if (value.get_array().get(array)) return false;
        out.clear();
        for (auto element : array) {
            od::value e;
            if (element.get(e)) return false;
            typename T::value_type item{};
            if (!ReadValue(e, item)) return false;
            out.push_back(std::move(item));
        }
        return true;
    } else if constexpr (jd::IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        if (!out) out.emplace();
        return ReadValue(value, *out);
    } else if constexpr (jd::IsSmartPtr<T>::value) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        if (!out) out = std::make_shared<typename T::element_type>();
        return ReadValue(value, *out);
    } else {
        static_assert(jd::Record<T>, "no JSON form");
        if (value.is_null()) return true;
        od::object object;
        if (value.get_object().get(object)) return false;
        using M = jd::Members<T>;
        constexpr size_t n = boost::mp11::mp_size<M>::value;
        if constexpr (n > 0) {
            constexpr auto& names = MemberNames<T>::value;
            size_t next = 0; // keys usually come in declaration order: try the next member first
            for (auto field : object) {
                std::string_view key;
                if (field.unescaped_key().get(key)) return false;
                size_t at = n;
                if (next < n && names[next] == key) {
                    at = next;
                } else {
                    for (size_t i = 0; i < n; ++i)
                        if (names[i] == key) {
                            at = i;
                            break;
                        }
                }
                if (at == n) continue;
                next = at + 1;
                bool ok = true;
                boost::mp11::mp_with_index<n>(at, [&](auto I) {
                    using D = boost::mp11::mp_at_c<M, I>;
                    ok = ReadValue(field.value(), out.*D::pointer);
                });
                if (!ok) return false;
            }
        }
        if constexpr (requires { out.OnAfterDeserialize(); }) out.OnAfterDeserialize();
        return true;
    }
}

// The kernel the on-demand front end was compiled with here, in this program ("fallback" is the
// slow one; the library's own builtin_implementation() names the kernel it was built with).
inline std::string_view ActiveKernel() { return SIMDJSON_STRINGIFY(SIMDJSON_BUILTIN_IMPLEMENTATION); }

} // namespace simdjson_rows
