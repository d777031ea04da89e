#pragma once
// Reads a JSON array text of flat row records straight into rows, without building a document
// first (a launch reads every master table this way). Included only by .cpp files.
//
// Each row follows App::JsonFieldRules, the rules of the document reader, so that a text gives
// the same rows whichever reader reads it: keys that name a described field set it, other keys
// (and whatever they hold) are ignored, a key repeated in a row counts at its last occurrence,
// nulls leave the field as it is, and a value that does not fit its field spoils its row. A
// spoilt row, or an element that is not an object, is skipped on its own.
#include <boost/describe.hpp>
#include <boost/json/basic_parser_impl.hpp>
#include <boost/mp11/algorithm.hpp>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/json_and_resources/JsonFieldRules.h"
#include "foundation/json_and_resources/JsonScalarEvents.h"

namespace GameLogic::detail {

using Scalar = App::JsonFieldRules::Scalar;

template <class DATA> struct RowFields {
    using Setter = bool (*)(DATA&, const Scalar&);
    using Resetter = void (*)(DATA&);
    struct Entry {
        const char* name;
        size_t length;
        Setter set;
        Resetter reset; // back to the value of a new row
    };

    template <class D> static bool Set(DATA& row, const Scalar& v) {
        return App::JsonFieldRules::Assign(row.*D::pointer, v) == App::JsonFieldRules::Fit::Ok;
    }
    template <class D> static void Reset(DATA& row) {
        static const DATA fresh{};
        row.*D::pointer = fresh.*D::pointer;
    }
    template <template <class...> class L, class... D> static constexpr std::array<Entry, sizeof...(D)> Make(L<D...>) {
        return {{Entry{D::name, std::char_traits<char>::length(D::name), &Set<D>, &Reset<D>}...}};
    }
    static constexpr auto entries =
        Make(boost::describe::describe_members<DATA, boost::describe::mod_public | boost::describe::mod_inherited>{});
};

// The parser's handler: depth 1 is the array, depth 2 a row, deeper levels are skipped values.
template <class DATA> class RowArrayHandler : public App::JsonScalarEvents<RowArrayHandler<DATA>> {
public:
    using Ec = boost::json::error_code;
    using Sv = boost::json::string_view;

    std::vector<std::shared_ptr<DATA>> rows;
    std::vector<size_t> badRows; // element indexes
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
            ++m_rowNumber;
            m_badFields = 0;
            m_next = 0;
            m_field = nullptr;
            return true;
        }
        return Nested(ec);
    }
    bool on_object_end(std::size_t, Ec&) {
        if (m_depth == 2) {
            m_depth = 1;
            if (m_badFields > 0) {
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

private:
    friend class App::JsonScalarEvents<RowArrayHandler<DATA>>;
    bool WantsStringParts() const { return m_depth == 2; }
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
        if (!m_field) return;
        const size_t at = static_cast<size_t>(m_field - entries.data());
        m_next = at + 1;
        if (m_seenIn[at] == m_rowNumber) {
            // A repeated key: the row reads as if the earlier occurrence were not there.
            m_field->reset(*m_row);
            if (m_badIn[at] == m_rowNumber) {
                m_badIn[at] = 0;
                --m_badFields;
            }
        }
        m_seenIn[at] = m_rowNumber;
    }

    void SpoilField() {
        const size_t at = static_cast<size_t>(m_field - Fields::entries.data());
        if (m_badIn[at] != m_rowNumber) {
            m_badIn[at] = m_rowNumber;
            ++m_badFields;
        }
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
        if (m_depth == 2 && !m_skippingElement && m_field && !m_field->set(*m_row, v)) {
            SpoilField();
        }
        return true;
    }

    // An array or object inside a row: no row field holds one, so it spoils a known key's
    // field; at the array level it is a bad row.
    bool Nested(Ec&) {
        if (m_depth == 1) {
            badRows.push_back(m_index++);
            m_skippingElement = true;
            m_field = nullptr;
        } else if (m_depth == 2 && !m_skippingElement && m_field) {
            SpoilField();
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
    // Per field, the number of the row in which it was last named and last spoilt, so that
    // nothing needs clearing between rows.
    size_t m_rowNumber = 0;
    std::array<size_t, Fields::entries.size()> m_seenIn{};
    std::array<size_t, Fields::entries.size()> m_badIn{};
    size_t m_badFields = 0;
    bool m_skippingElement = false;
    size_t m_next = 0;
    const typename Fields::Entry* m_field = nullptr;
    std::string m_key;
};

template <class DATA> struct RowArrayResult {
    std::vector<std::shared_ptr<DATA>> rows;
    std::vector<size_t> badRows;
};

// Nothing, with the parser's message, when the text is not one JSON array.
template <class DATA> std::optional<RowArrayResult<DATA>> ReadRowArray(std::string_view text, std::string& error) {
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) text.remove_prefix(3);
    boost::json::parse_options options;
    options.max_depth = App::JsonFieldRules::MAX_DEPTH;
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
