#pragma once
// Reads a run record from a parsed JSON value leniently: a key that is missing leaves its field
// at its default; a field that does not fit (a wrong type, an integer out of range, a number
// beyond the double range) is left at its default on its own; a list element that does not fit
// is dropped on its own; a user row that does not fit is dropped whole. Each with a log line
// naming the field. Included only by .cpp files.
#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"

namespace GameLogic::detail {

class RecordReader {
public:
    explicit RecordReader(std::string_view context) : m_context(context) {}

    template <class T> bool Read(const boost::json::value& value, T& out, const std::string& path) {
        if constexpr (IsVector<T>::value) {
            if (value.is_null()) return true;
            const auto* array = value.if_array();
            if (!array) return Refuse(path, "is not a list");
            T items;
            items.reserve(array->size());
            for (size_t i = 0; i < array->size(); ++i) {
                typename T::value_type item{};
                const std::string at = path + "[" + std::to_string(i) + "]";
                if (Read((*array)[i], item, at)) {
                    items.push_back(std::move(item));
                } else {
                    Problem(at + " is left out");
                }
            }
            out = std::move(items);
            return true;
        } else if constexpr (IsSharedPtr<T>::value) {
            if (value.is_null()) {
                out.reset();
                return true;
            }
            auto item = std::make_shared<typename T::element_type>();
            if (!Read(value, *item, path)) return false;
            out = std::move(item);
            return true;
        } else if constexpr (requires(const T& row) { row.GetPrimaryKey(); }) {
            // A user row is read whole, as the tables read it, or not at all.
            if (!value.is_object()) return Refuse(path, "is not a row");
            return App::JsonUtils::FromValue(value, out) || Refuse(path, "is not a row of its table");
        } else if constexpr (boost::describe::has_describe_members<T>::value) {
            const auto* object = value.if_object();
            if (!object) return Refuse(path, "is not a record");
            boost::mp11::mp_for_each<
                boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>>(
                [&](auto member) {
                    if (const auto* field = object->if_contains(member.name)) {
                        const std::string at = path + "." + member.name;
                        if (!Read(*field, out.*member.pointer, at)) Problem(at + " keeps its default");
                    }
                });
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            // JSON text can spell a number beyond the double range; it would be written back as null.
            T number{};
            if (!App::JsonUtils::FromValue(value, number) || !std::isfinite(number)) {
                return Refuse(path, "is not a finite number");
            }
            out = number;
            return true;
        } else {
            return App::JsonUtils::FromValue(value, out) || Refuse(path, "does not fit its field");
        }
    }

    // How many fields, elements or rows were left out or at their defaults.
    size_t Problems() const { return m_problems; }

private:
    template <class T> struct IsVector : std::false_type {};
    template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};
    template <class T> struct IsSharedPtr : std::false_type {};
    template <class E> struct IsSharedPtr<std::shared_ptr<E>> : std::true_type {};

    bool Refuse(const std::string& path, const char* what) {
        engine::Log::Warning(m_context + ": " + path + " " + what);
        return false;
    }
    void Problem(const std::string& what) {
        ++m_problems;
        engine::Log::Warning(m_context + ": " + what);
    }

    std::string m_context;
    size_t m_problems = 0;
};

} // namespace GameLogic::detail
