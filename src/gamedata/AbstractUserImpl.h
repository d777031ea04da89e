#pragma once
// Definitions of AbstractUser's JSON members. Include only in a table's .cpp and instantiate the
// table's base there with GAMEDATA_USER_TABLE_INSTANCE.
#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <boost/mp11/algorithm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/AbstractUser.h"

namespace GameLogic {

namespace detail {

// Bad user rows logged one by one before the rest are only counted.
inline constexpr size_t BAD_USER_ROWS_LOGGED = 3;

template <class T> struct UserFieldKind {
    static constexpr bool scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;
};

template <class T> bool AllFieldsPresent(const boost::json::object& object, std::string& problem);

// Whether the value of a field of type T holds every field its records need. A scalar may not be
// null; a text, a list or a nested record may (it then keeps its value), but a nested record
// that is there must be whole.
template <class T> bool FieldComplete(const boost::json::value& value, std::string& problem) {
    if constexpr (UserFieldKind<T>::scalar) {
        if (value.is_null()) {
            problem = "is null";
            return false;
        }
        return true;
    } else if constexpr (App::JsonDetail::IsVector<T>::value) {
        if (const auto* array = value.if_array()) {
            for (size_t i = 0; i < array->size(); ++i) {
                if (!FieldComplete<typename T::value_type>((*array)[i], problem)) {
                    problem = "[" + std::to_string(i) + "] " + problem;
                    return false;
                }
            }
        }
        return true;
    } else if constexpr (App::JsonDetail::IsOptional<T>::value) {
        return value.is_null() || FieldComplete<typename T::value_type>(value, problem);
    } else if constexpr (App::JsonDetail::IsSmartPtr<T>::value) {
        return value.is_null() || FieldComplete<typename T::element_type>(value, problem);
    } else if constexpr (App::JsonDetail::Record<T>) {
        if (const auto* object = value.if_object()) {
            return AllFieldsPresent<T>(*object, problem);
        }
        return true; // null keeps the record; another kind is the reader's type error
    } else {
        return true;
    }
}

template <class T> bool AllFieldsPresent(const boost::json::object& object, std::string& problem) {
    bool complete = true;
    boost::mp11::mp_for_each<App::JsonDetail::Members<T>>([&](auto member) {
        if (!complete) {
            return;
        }
        const boost::json::value* value = object.if_contains(member.name);
        if (!value) {
            problem = std::string("lacks \"") + member.name + "\"";
            complete = false;
            return;
        }
        using Field = std::remove_cvref_t<decltype(std::declval<T&>().*member.pointer)>;
        if (!FieldComplete<Field>(*value, problem)) {
            problem = std::string("\"") + member.name + "\" " + problem;
            complete = false;
        }
    });
    return complete;
}

// Reads only the key fields a row names in KEY_FIELDS (none for a row whose key is constant);
// false when one is missing or unreadable, or when the row names none of its key fields.
template <class DATA> bool ReadKeyFields(const boost::json::value& value, DATA& row) {
    const auto* object = value.if_object();
    if (!object) {
        return false;
    }
    if constexpr (requires { DATA::KEY_FIELDS; }) {
        bool ok = true;
        boost::mp11::mp_for_each<App::JsonDetail::Members<DATA>>([&](auto member) {
            for (const auto& name : DATA::KEY_FIELDS) {
                if (name != member.name) {
                    continue;
                }
                const boost::json::value* field = object->if_contains(member.name);
                auto& target = row.*member.pointer;
                using Field = std::remove_cvref_t<decltype(target)>;
                if constexpr (UserFieldKind<Field>::scalar) {
                    ok = ok && field && !field->is_null() && App::JsonUtils::FromValue(*field, target);
                } else {
                    ok = false;
                }
            }
        });
        return ok;
    } else {
        return false;
    }
}

} // namespace detail

template <class TABLE, class DATA, class T_KEY>
std::optional<typename AbstractUser<TABLE, DATA, T_KEY>::DecodedRows> AbstractUser<TABLE, DATA, T_KEY>::DecodeRows(
    const boost::json::value& rows, std::string_view context) {
    constexpr bool singleRow = requires { TABLE::SINGLE_ROW; };
    const boost::json::value* elements = nullptr;
    size_t count = 0;
    if (const auto* array = rows.if_array()) {
        elements = array->data();
        count = array->size();
    } else if (singleRow && rows.is_object()) {
        elements = &rows;
        count = 1;
    } else {
        engine::Log::Warning(std::string(context) + ": the rows are not " +
                             (singleRow ? "a JSON object or array" : "a JSON array") + "; nothing imported");
        return std::nullopt;
    }

    DecodedRows out;
    out.rows.reserve(count);
    size_t bad = 0;
    for (size_t i = 0; i < count; ++i) {
        const boost::json::value& element = elements[i];
        std::string problem;
        RowPtr row = std::make_shared<DATA>();
        bool ok = false;
        if (const auto* object = element.if_object()) {
            ok = detail::AllFieldsPresent<DATA>(*object, problem);
            if (ok && !App::JsonUtils::FromValue(element, *row)) {
                problem = "holds a field of the wrong type";
                ok = false;
            }
        } else {
            problem = "is not an object";
        }
        if (ok) {
            out.rows.push_back(std::move(row));
            continue;
        }
        if (++bad <= detail::BAD_USER_ROWS_LOGGED) {
            engine::Log::Warning(std::string(context) + ": row " + std::to_string(i) + " skipped, it " + problem);
        }
        DATA keyOnly;
        if (detail::ReadKeyFields(element, keyOnly) || (singleRow && element.is_object())) {
            out.skippedKeys.push_back(keyOnly.GetPrimaryKey());
        } else {
            out.skippedWithoutKey = true;
        }
    }
    if (bad > detail::BAD_USER_ROWS_LOGGED) {
        engine::Log::Warning(std::string(context) + ": " + std::to_string(bad) + " rows skipped in all");
    }
    return out;
}

template <class TABLE, class DATA, class T_KEY>
bool AbstractUser<TABLE, DATA, T_KEY>::ImportJson(const boost::json::value& rows) {
    auto decoded = DecodeRows(rows, GetTableName());
    if (!decoded) {
        return false;
    }
    RowList list = std::move(decoded->rows);
    auto listed = [&](const T_KEY& key) {
        return std::any_of(list.begin(), list.end(), [&](const RowPtr& row) { return row->GetPrimaryKey() == key; });
    };
    // Held rows joined to the input stay as they are: the merge finds the very object.
    for (const T_KEY& key : decoded->skippedKeys) {
        if (!listed(key)) {
            if (RowPtr held = this->GetData(key)) {
                list.push_back(std::move(held));
            }
        }
    }
    if (decoded->skippedWithoutKey) {
        engine::Log::Warning(GetTableName() + ": a skipped row has no readable key; no held row is removed");
        for (const RowPtr& held : this->m_list) {
            if (held && !listed(held->GetPrimaryKey())) {
                list.push_back(held);
            }
        }
    }
    Import(std::move(list));
    return true;
}

} // namespace GameLogic

// Instantiates a table's bases (TABLE, DATA, KEY) in the table's .cpp.
#define GAMEDATA_USER_TABLE_INSTANCE(...) \
    template class GameLogic::AbstractTable<__VA_ARGS__>; \
    template class GameLogic::AbstractUser<__VA_ARGS__>
