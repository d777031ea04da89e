#pragma once
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <type_traits>

#include "foundation/json_and_resources/JsonUtils.h"

namespace Api {

// The checks of the row guard that a reply read whole can answer on its typed records, so that
// a sound reply is read once: every enumeration holds one of its described members or the value
// a new record starts with (a field the text left out), and no list holds a row that was null.
// Enumerations without a described member list, and every other field, pass. Only fields the
// JSON reader fills (public ones) are looked at.
class ReplyRowCheck {
public:
    // Whether the reply holds nothing the guard would set aside.
    template <class T> static bool Sound(const T& reply) {
        const T initial{};
        return Sound(reply, initial);
    }

    // The same for one row, whose fields start as in `initial`.
    template <class T> static bool Sound(const T& value, const T& initial) {
        if constexpr (std::is_enum_v<T>) {
            if constexpr (boost::describe::has_describe_enumerators<T>::value) {
                bool found = value == initial;
                boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
                    [&](auto D) { found = found || D.value == value; });
                return found;
            } else {
                return true;
            }
        } else if constexpr (App::JsonDetail::IsVector<T>::value) {
            using E = typename T::value_type;
            if constexpr (Walked<T>()) {
                const E fresh{};
                for (const auto& e : value) {
                    if constexpr (App::JsonDetail::IsSmartPtr<E>::value) {
                        if (!e) return false;
                    }
                    if (!Sound(e, fresh)) return false;
                }
            }
            return true;
        } else if constexpr (App::JsonDetail::IsOptional<T>::value) {
            if constexpr (Walked<typename T::value_type>()) {
                const typename T::value_type fresh{};
                return !value || Sound(*value, fresh);
            }
            return true;
        } else if constexpr (App::JsonDetail::IsSmartPtr<T>::value) {
            if constexpr (Walked<typename T::element_type>()) {
                const typename T::element_type fresh{};
                return !value || Sound(*value, fresh);
            }
            return true;
        } else if constexpr (App::JsonDetail::Record<T>) {
            bool ok = true;
            boost::mp11::mp_for_each<App::JsonDetail::Members<T>>(
                [&](auto D) { ok = ok && Sound(value.*D.pointer, initial.*D.pointer); });
            return ok;
        } else {
            return true;
        }
    }

private:
    // Whether a value of this type can hold what the check refuses, so that lists of plain rows
    // are not walked.
    template <class T> static constexpr bool Walked() {
        if constexpr (std::is_enum_v<T>) {
            return boost::describe::has_describe_enumerators<T>::value;
        } else if constexpr (App::JsonDetail::IsVector<T>::value) {
            return App::JsonDetail::IsSmartPtr<typename T::value_type>::value || Walked<typename T::value_type>();
        } else if constexpr (App::JsonDetail::IsOptional<T>::value) {
            return Walked<typename T::value_type>();
        } else if constexpr (App::JsonDetail::IsSmartPtr<T>::value) {
            return Walked<typename T::element_type>();
        } else if constexpr (App::JsonDetail::Record<T>) {
            bool any = false;
            boost::mp11::mp_for_each<App::JsonDetail::Members<T>>([&](auto D) {
                any = any || Walked<std::remove_cvref_t<decltype(std::declval<const T&>().*D.pointer)>>();
            });
            return any;
        } else {
            return false;
        }
    }
};

} // namespace Api
