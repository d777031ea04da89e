#pragma once
#include <boost/json/basic_parser.hpp>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/json_and_resources/JsonFieldRules.h"

namespace App {

// The scalar half of a Boost.JSON parser handler, shared by the one-pass readers of records:
// strings and numbers that arrive in parts are put together, a number with a fraction is read
// from its own text (as the document reader reads it), and each finished value goes to the
// reader's Value. The reader (Derived) gives:
//   bool WantsStringParts() const;        // whether the string now arriving is kept
//   bool Value(const JsonFieldRules::Scalar&, boost::json::error_code&);
template <class Derived> class JsonScalarEvents {
public:
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);
    using Ec = boost::json::error_code;
    using Sv = boost::json::string_view;
    using Scalar = JsonFieldRules::Scalar;

    bool on_string_part(Sv part, std::size_t, Ec&) {
        if (Self().WantsStringParts()) m_text.append(part.data(), part.size());
        return true;
    }
    bool on_string(Sv part, std::size_t, Ec& ec) {
        Scalar v;
        v.kind = Scalar::Kind::String;
        if (m_text.empty()) {
            v.s = std::string_view(part.data(), part.size());
            return Self().Value(v, ec);
        }
        m_text.append(part.data(), part.size());
        v.s = m_text;
        const bool ok = Self().Value(v, ec);
        m_text.clear();
        return ok;
    }
    bool on_number_part(Sv part, Ec&) {
        m_number.append(part.data(), part.size());
        return true;
    }
    bool on_int64(std::int64_t i, Sv, Ec& ec) {
        m_number.clear();
        Scalar v;
        v.kind = Scalar::Kind::Int64;
        v.i = i;
        return Self().Value(v, ec);
    }
    bool on_uint64(std::uint64_t u, Sv, Ec& ec) {
        m_number.clear();
        Scalar v;
        v.kind = Scalar::Kind::UInt64;
        v.u = u;
        return Self().Value(v, ec);
    }
    bool on_double(double d, Sv part, Ec& ec) {
        Scalar v;
        v.kind = Scalar::Kind::Double;
        if (m_number.empty()) {
            v.d = JsonFieldRules::ExactDouble(d, std::string_view(part.data(), part.size()));
        } else {
            m_number.append(part.data(), part.size());
            v.d = JsonFieldRules::ExactDouble(d, m_number);
            m_number.clear();
        }
        return Self().Value(v, ec);
    }
    bool on_bool(bool b, Ec& ec) {
        Scalar v;
        v.kind = Scalar::Kind::Bool;
        v.b = b;
        return Self().Value(v, ec);
    }
    bool on_null(Ec& ec) {
        Scalar v;
        v.kind = Scalar::Kind::Null;
        return Self().Value(v, ec);
    }
    bool on_comment_part(Sv, Ec&) { return true; }
    bool on_comment(Sv, Ec&) { return true; }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    std::string m_text;
    std::string m_number;
};

} // namespace App
