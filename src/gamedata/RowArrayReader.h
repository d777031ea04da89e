#pragma once
// Reads a JSON array text of flat row records straight into rows, without building a document
// first (a launch reads every master table this way). Included only by .cpp files.
//
// The rules are those of App::JsonUtils for the field types rows use: keys that name a
// described field set it, other keys (and whatever they hold) are ignored, absent keys and
// nulls leave the field as it is, integers must fit their field, numbers fit float and double,
// texts only strings, flags only booleans. A row that breaks a rule is skipped on its own.
#include <boost/describe.hpp>
#include <boost/json/basic_parser_impl.hpp>
#include <boost/mp11/algorithm.hpp>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace GameLogic::detail {

// One scalar JSON value as the parser reports it.
struct Scalar {
    enum class Kind { Int64, UInt64, Double, Bool, Null, String } kind = Kind::Null;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
    bool b = false;
    std::string_view s;
};

template <class T>
bool AssignScalar(T& out, const Scalar& v) {
    using K = Scalar::Kind;
    if (v.kind == K::Null) {
        return true;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (v.kind != K::Bool) return false;
        out = v.b;
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        auto raw = static_cast<std::underlying_type_t<T>>(out);
        if (!AssignScalar(raw, v)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        using L = std::numeric_limits<T>;
        switch (v.kind) {
        case K::Int64:
            if constexpr (std::is_signed_v<T>) {
                if (v.i < L::min() || v.i > L::max()) return false;
            } else {
                if (v.i < 0 || static_cast<uint64_t>(v.i) > L::max()) return false;
            }
            out = static_cast<T>(v.i);
            return true;
        case K::UInt64:
            if (v.u > static_cast<uint64_t>(L::max())) return false;
            out = static_cast<T>(v.u);
            return true;
        case K::Double:
            // The bound above is exclusive: a 64-bit type's largest value rounds up to 2^63 (or
            // 2^64) as a double, and that double itself does not fit.
            if (std::trunc(v.d) != v.d || !(v.d >= static_cast<double>(L::min())) ||
                !(v.d < static_cast<double>(L::max()) + 1.0)) {
                return false;
            }
            out = static_cast<T>(v.d);
            return true;
        default: return false;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        double d = 0;
        switch (v.kind) {
        case K::Double: d = v.d; break;
        case K::Int64: d = static_cast<double>(v.i); break;
        case K::UInt64: d = static_cast<double>(v.u); break;
        default: return false;
        }
        if constexpr (std::is_same_v<T, float>) {
            if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return false;
        }
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (v.kind != K::String) return false;
        out.assign(v.s.data(), v.s.size());
        return true;
    } else {
        static_assert(sizeof(T) == 0, "a row field of this type cannot be read as a scalar");
    }
}

template <class DATA>
struct RowFields {
    using Setter = bool (*)(DATA&, const Scalar&);
    struct Entry {
        const char* name;
        size_t length;
        Setter set;
    };

    template <class D>
    static bool Set(DATA& row, const Scalar& v) {
        return AssignScalar(row.*D::pointer, v);
    }
    template <template <class...> class L, class... D>
    static constexpr std::array<Entry, sizeof...(D)> Make(L<D...>) {
        return {{Entry{D::name, std::char_traits<char>::length(D::name), &Set<D>}...}};
    }
    static constexpr auto entries =
        Make(boost::describe::describe_members<DATA, boost::describe::mod_public | boost::describe::mod_inherited>{});
};

// The parser's handler: depth 1 is the array, depth 2 a row, deeper levels are skipped values.
template <class DATA>
class RowArrayHandler {
public:
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);

    using Ec = boost::json::error_code;
    using Sv = boost::json::string_view;

    std::vector<std::shared_ptr<DATA>> rows;
    std::vector<size_t> badRows;  // element indexes
    bool notAnArray = false;

    bool on_document_begin(Ec&) { return true; }
    bool on_document_end(Ec&) { return true; }

    bool on_array_begin(Ec& ec) {
        if (m_depth == 0) {
            m_depth = 1;
            return true;
        }
        return Nested(ec);
    }
    bool on_array_end(std::size_t, Ec&) {
        --m_depth;
        AfterNested();
        return true;
    }
    bool on_object_begin(Ec& ec) {
        if (m_depth == 0) {
            notAnArray = true;
            ec = boost::json::error::syntax;
            return false;
        }
        if (m_depth == 1) {
            m_depth = 2;
            m_row = std::make_shared<DATA>();
            m_bad = false;
            m_next = 0;
            m_field = nullptr;
            return true;
        }
        return Nested(ec);
    }
    bool on_object_end(std::size_t, Ec&) {
        if (m_depth == 2) {
            m_depth = 1;
            if (m_bad) {
                badRows.push_back(m_index);
            } else {
                if constexpr (requires { m_row->OnAfterDeserialize(); }) {
                    m_row->OnAfterDeserialize();
                }
                rows.push_back(std::move(m_row));
            }
            m_row.reset();
            ++m_index;
            return true;
        }
        --m_depth;
        AfterNested();
        return true;
    }

    bool on_key_part(Sv part, std::size_t, Ec&) {
        if (m_depth == 2) m_key.append(part.data(), part.size());
        return true;
    }
    bool on_key(Sv part, std::size_t, Ec&) {
        if (m_depth != 2) return true;
        if (m_key.empty()) {
            Find(std::string_view(part.data(), part.size()));
        } else {
            m_key.append(part.data(), part.size());
            Find(m_key);
            m_key.clear();
        }
        return true;
    }

    bool on_string_part(Sv part, std::size_t, Ec&) {
        if (m_depth == 2) m_text.append(part.data(), part.size());
        return true;
    }
    bool on_string(Sv part, std::size_t, Ec& ec) {
        Scalar v;
        v.kind = Scalar::Kind::String;
        if (m_text.empty()) {
            v.s = std::string_view(part.data(), part.size());
            return Value(v, ec);
        }
        m_text.append(part.data(), part.size());
        v.s = m_text;
        bool ok = Value(v, ec);
        m_text.clear();
        return ok;
    }
    bool on_number_part(Sv, Ec&) { return true; }
    bool on_int64(std::int64_t i, Sv, Ec& ec) {
        Scalar v;
        v.kind = Scalar::Kind::Int64;
        v.i = i;
        return Value(v, ec);
    }
    bool on_uint64(std::uint64_t u, Sv, Ec& ec) {
        Scalar v;
        v.kind = Scalar::Kind::UInt64;
        v.u = u;
        return Value(v, ec);
    }
    bool on_double(double d, Sv, Ec& ec) {
        Scalar v;
        v.kind = Scalar::Kind::Double;
        v.d = d;
        return Value(v, ec);
    }
    bool on_bool(bool b, Ec& ec) {
        Scalar v;
        v.kind = Scalar::Kind::Bool;
        v.b = b;
        return Value(v, ec);
    }
    bool on_null(Ec& ec) {
        Scalar v;
        v.kind = Scalar::Kind::Null;
        return Value(v, ec);
    }
    bool on_comment_part(Sv, Ec&) { return true; }
    bool on_comment(Sv, Ec&) { return true; }

private:
    using Fields = RowFields<DATA>;

    void Find(std::string_view key) {
        const auto& entries = Fields::entries;
        auto matches = [&](const typename Fields::Entry& f) {
            return f.length == key.size() && std::memcmp(f.name, key.data(), key.size()) == 0;
        };
        m_field = nullptr;
        // Keys usually come in declaration order: try the next field first.
        if (m_next < entries.size() && matches(entries[m_next])) {
            m_field = &entries[m_next];
        } else {
            for (const auto& f : entries) {
                if (matches(f)) {
                    m_field = &f;
                    break;
                }
            }
        }
        if (m_field) m_next = static_cast<size_t>(m_field - entries.data()) + 1;
    }

    // A scalar at the array level is a bad row; in a row it sets the current field.
    bool Value(const Scalar& v, Ec& ec) {
        if (m_depth == 0) {
            notAnArray = true;
            ec = boost::json::error::syntax;
            return false;
        }
        if (m_depth == 1) {
            badRows.push_back(m_index++);
            return true;
        }
        if (m_depth == 2 && !m_skippingElement && m_field && !m_bad && !m_field->set(*m_row, v)) {
            m_bad = true;
        }
        return true;
    }

    // An array or object inside a row: no row field holds one, so a known key's row is bad;
    // at the array level it is a bad row.
    bool Nested(Ec&) {
        if (m_depth == 1) {
            badRows.push_back(m_index++);
            m_skippingElement = true;
            m_field = nullptr;
        } else if (m_depth == 2 && !m_skippingElement && m_field) {
            m_bad = true;
        }
        ++m_depth;
        return true;
    }
    void AfterNested() {
        if (m_depth == 1 && m_skippingElement) {
            m_skippingElement = false;
        } else if (m_depth == 2) {
            m_field = nullptr;
        }
    }

    int m_depth = 0;
    size_t m_index = 0;
    std::shared_ptr<DATA> m_row;
    bool m_bad = false;
    bool m_skippingElement = false;
    size_t m_next = 0;
    const typename Fields::Entry* m_field = nullptr;
    std::string m_key;
    std::string m_text;
};

template <class DATA>
struct RowArrayResult {
    std::vector<std::shared_ptr<DATA>> rows;
    std::vector<size_t> badRows;
};

// Nothing, with the parser's message, when the text is not one JSON array.
template <class DATA>
std::optional<RowArrayResult<DATA>> ReadRowArray(std::string_view text, std::string& error) {
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) text.remove_prefix(3);
    boost::json::parse_options options;
    options.max_depth = 64;
    boost::json::basic_parser<RowArrayHandler<DATA>> parser(options);
    boost::json::error_code ec;
    const size_t used = parser.write_some(false, text.data(), text.size(), ec);
    if (!ec && used < text.size()) ec = boost::json::error::extra_data;
    if (ec || parser.handler().notAnArray) {
        error = parser.handler().notAnArray ? std::string("not an array") : ec.message();
        return std::nullopt;
    }
    return RowArrayResult<DATA>{std::move(parser.handler().rows), std::move(parser.handler().badRows)};
}

} // namespace GameLogic::detail
