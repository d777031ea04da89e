#pragma once
// Reads a reply text straight into its record in one pass, without a document: the parser's
// events fill the record's fields as they come. Include only in .cpp files.
//
// The fields follow App::JsonUtils' record rules (JsonFieldRules), so that a reply read here
// equals the same reply read from a document. The reader gives up, with the reason, where the
// document reader would refuse the reply, and also where a reply is merely unusual (a key
// repeated in one object, a list of flags): the caller then reads it the document's way, which
// sets bad rows aside and says why, so no reply reads differently on either path.
#include <boost/describe.hpp>
#include <boost/json/basic_parser_impl.hpp>
#include <boost/mp11/algorithm.hpp>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/json_and_resources/JsonFieldRules.h"
#include "foundation/json_and_resources/JsonScalarEvents.h"
#include "foundation/json_and_resources/JsonUtils.h"

namespace Api::reply_reader {

using Scalar = App::JsonFieldRules::Scalar;
using Fit = App::JsonFieldRules::Fit;
class Handler;

// How a value of one C++ type takes a scalar, or opens an object or an array for its fields or
// elements to follow. False: the value does not fit (Fit says why for a scalar).
struct Ops {
    Fit (*scalar)(void* target, const Scalar& v);
    bool (*object)(void* target, Handler& h);
    bool (*array)(void* target, Handler& h);
};

template <class T> constexpr Ops OpsFor();
template <class T> inline constexpr Ops OPS = OpsFor<T>();

// One described field of a record.
struct Field {
    const char* name;
    std::size_t length;
    const Ops* ops;
    void* (*at)(void* record);
};

template <class T, class D> void* FieldOf(void* record) { return &(static_cast<T*>(record)->*D::pointer); }

template <class T> struct Fields {
    template <template <class...> class L, class... D> static constexpr std::array<Field, sizeof...(D)> Make(L<D...>) {
        return {{Field{D::name, std::char_traits<char>::length(D::name),
                       &OPS<std::remove_cvref_t<decltype(std::declval<T&>().*D::pointer)>>, &FieldOf<T, D>}...}};
    }
    static constexpr auto entries = Make(App::JsonDetail::Members<T>{});
};

// An open object or array of the record being read.
struct Frame {
    void* target = nullptr;
    // An object: its record's fields, the field of the value under the last key (null: skip
    // it), the field tried first (keys usually come in declaration order), and the fields named
    // so far.
    const Field* fields = nullptr;
    std::size_t count = 0;
    const Field* current = nullptr;
    std::size_t next = 0;
    std::uint64_t named = 0;
    void (*after)(void* record) = nullptr;
    // An array: a new element at its end, how it is read, and how many came before.
    void* (*append)(void* list) = nullptr;
    const Ops* element = nullptr;
    std::size_t index = 0;
};

// The parser's handler: the open frames, and a count of levels skipped under keys no field has.
class Handler : public App::JsonScalarEvents<Handler> {
public:
    using Ec = boost::json::error_code;
    using Sv = boost::json::string_view;

    Handler(void* root, const Ops& ops) : m_root(root), m_rootOps(&ops) {}

    // Why the reader gave up where the text itself is sound; empty otherwise.
    std::string failure;
    // Whether the text is a JSON object (as every reply is).
    bool rootIsObject = false;

    void OpenObject(void* target, const Field* fields, std::size_t count, void (*after)(void*)) {
        Frame f;
        f.target = target;
        f.fields = fields;
        f.count = count;
        f.after = after;
        m_frames.push_back(f);
    }
    void OpenArray(void* target, void* (*append)(void*), const Ops& element) {
        Frame f;
        f.target = target;
        f.append = append;
        f.element = &element;
        m_frames.push_back(f);
    }

    bool on_document_begin(Ec&) { return true; }
    bool on_document_end(Ec&) { return true; }
    bool on_object_begin(Ec& ec) {
        if (m_skip) return ++m_skip, true;
        if (m_frames.empty() && m_rootOps) rootIsObject = true;
        void* target;
        const Ops* ops = Slot(target);
        if (!ops) return ++m_skip, true;
        return ops->object(target, *this) || Fail(ec, "expected a value of another kind, found an object");
    }
    bool on_object_end(std::size_t, Ec&) {
        if (m_skip) return --m_skip, true;
        const Frame f = m_frames.back();
        m_frames.pop_back();
        if (f.after) f.after(f.target);
        return true;
    }
    bool on_array_begin(Ec& ec) {
        if (m_skip) return ++m_skip, true;
        void* target;
        const Ops* ops = Slot(target);
        if (!ops) return ++m_skip, true;
        return ops->array(target, *this) || Fail(ec, "expected a value of another kind, found an array");
    }
    bool on_array_end(std::size_t, Ec&) {
        if (m_skip) return --m_skip, true;
        m_frames.pop_back();
        return true;
    }
    bool on_key_part(Sv s, std::size_t, Ec&) {
        if (!m_skip) m_key.append(s.data(), s.size());
        return true;
    }
    bool on_key(Sv s, std::size_t, Ec& ec) {
        if (m_skip) return true;
        std::string_view key(s.data(), s.size());
        if (!m_key.empty()) {
            m_key.append(key);
            key = m_key;
        }
        const bool ok = Find(m_frames.back(), key);
        m_key.clear();
        return ok || Fail(ec, "a key repeated in one object");
    }

private:
    friend class App::JsonScalarEvents<Handler>;
    bool WantsStringParts() const { return !m_skip; }
    // Where the value now starting goes, and how it is read; null when it is skipped.
    const Ops* Slot(void*& target) {
        if (m_frames.empty()) {
            target = m_root;
            return std::exchange(m_rootOps, nullptr);
        }
        Frame& f = m_frames.back();
        if (f.append) {
            target = f.append(f.target);
            ++f.index;
            return f.element;
        }
        const Field* field = std::exchange(f.current, nullptr);
        if (!field) return nullptr;
        target = field->at(f.target);
        return field->ops;
    }

    bool Value(const Scalar& v, Ec& ec) {
        if (m_skip) return true;
        void* target;
        const Ops* ops = Slot(target);
        if (!ops) return true;
        switch (ops->scalar(target, v)) {
        case Fit::Ok: return true;
        case Fit::NotAnInteger: return Fail(ec, "a number with a fraction where an integer goes");
        case Fit::OutOfRange: return Fail(ec, "a number out of its field's range");
        default: return Fail(ec, "a value of the wrong kind");
        }
    }

    // Sets the frame's current field to the key's; false for a key named twice.
    static bool Find(Frame& f, std::string_view key) {
        auto matches = [&](const Field& field) {
            return field.length == key.size() && std::memcmp(field.name, key.data(), key.size()) == 0;
        };
        f.current = nullptr;
        if (f.next < f.count && matches(f.fields[f.next])) {
            f.current = &f.fields[f.next];
        } else {
            for (std::size_t i = 0; i < f.count; ++i)
                if (matches(f.fields[i])) {
                    f.current = &f.fields[i];
                    break;
                }
        }
        if (!f.current) return true;
        const std::size_t at = static_cast<std::size_t>(f.current - f.fields);
        f.next = at + 1;
        const std::uint64_t bit = std::uint64_t{1} << at;
        if (f.named & bit) return false;
        f.named |= bit;
        return true;
    }

    bool Fail(Ec& ec, const char* why) {
        std::string path;
        for (const Frame& f : m_frames) {
            if (f.append) {
                path += "[" + std::to_string(f.index - 1) + "]";
            } else if (f.current || f.next > 0) {
                // The field being read is the one before `next` (current is cleared once its
                // value starts).
                path += (path.empty() ? "" : ".") + std::string(f.fields[f.next - 1].name);
            }
        }
        failure = (path.empty() ? std::string() : path + ": ") + why;
        ec = boost::json::error::syntax;
        return false;
    }

    void* m_root;
    const Ops* m_rootOps;
    std::vector<Frame> m_frames;
    int m_skip = 0;
    std::string m_key;
};

// ---------------------------------------------------------------- how each type is read

template <class T> Fit NoScalar(void*, const Scalar& v) {
    return v.kind == Scalar::Kind::Null ? Fit::Ok : Fit::WrongKind;
}
inline bool NoObject(void*, Handler&) { return false; }
inline bool NoArray(void*, Handler&) { return false; }

template <class T> Fit ScalarField(void* target, const Scalar& v) {
    return App::JsonFieldRules::Assign(*static_cast<T*>(target), v);
}

template <class T> void AfterRead(void* record) {
    if constexpr (requires(T & t) { t.OnAfterDeserialize(); }) static_cast<T*>(record)->OnAfterDeserialize();
}

template <class T> bool RecordObject(void* target, Handler& h) {
    constexpr auto& fields = Fields<T>::entries;
    static_assert(fields.size() <= 64, "a record of more than 64 fields");
    constexpr bool hasAfter = requires(T & t) { t.OnAfterDeserialize(); };
    h.OpenObject(target, fields.data(), fields.size(), hasAfter ? &AfterRead<T> : nullptr);
    return true;
}

template <class L> void* Append(void* list) {
    auto& l = *static_cast<L*>(list);
    l.emplace_back();
    return &l.back();
}
template <class L> bool ListArray(void* target, Handler& h) {
    auto& l = *static_cast<L*>(target);
    l.clear();
    h.OpenArray(target, &Append<L>, OPS<typename L::value_type>);
    return true;
}

// An optional or a pointer: null empties it; anything else fills the value, made if missing.
template <class T> auto& Filled(void* target) {
    auto& holder = *static_cast<T*>(target);
    if constexpr (App::JsonDetail::IsOptional<T>::value) {
        if (!holder) holder = typename T::value_type();
    } else if constexpr (std::is_same_v<T, std::shared_ptr<typename T::element_type>>) {
        if (!holder) holder = std::make_shared<typename T::element_type>();
    } else {
        if (!holder) holder = std::make_unique<typename T::element_type>();
    }
    return *holder;
}
template <class T> using Held = std::remove_reference_t<decltype(*std::declval<T&>())>;
template <class T> Fit HolderScalar(void* target, const Scalar& v) {
    if (v.kind == Scalar::Kind::Null) {
        static_cast<T*>(target)->reset();
        return Fit::Ok;
    }
    return OPS<Held<T>>.scalar(&Filled<T>(target), v);
}
template <class T> bool HolderObject(void* target, Handler& h) { return OPS<Held<T>>.object(&Filled<T>(target), h); }
template <class T> bool HolderArray(void* target, Handler& h) { return OPS<Held<T>>.array(&Filled<T>(target), h); }

template <class T> constexpr Ops OpsFor() {
    namespace jd = App::JsonDetail;
    if constexpr (App::JsonFieldRules::IsScalarField<T>) {
        return {&ScalarField<T>, &NoObject, &NoArray};
    } else if constexpr (jd::IsVector<T>::value) {
        if constexpr (std::is_same_v<typename T::value_type, bool>) {
            return {&NoScalar<T>, &NoObject, &NoArray}; // read the document's way
        } else {
            return {&NoScalar<T>, &NoObject, &ListArray<T>};
        }
    } else if constexpr (jd::IsOptional<T>::value || jd::IsSmartPtr<T>::value) {
        return {&HolderScalar<T>, &HolderObject<T>, &HolderArray<T>};
    } else {
        static_assert(jd::Record<T>, "this field type has no JSON form");
        return {&NoScalar<T>, &RecordObject<T>, &NoArray};
    }
}

// Reads the text (after any byte-order mark) into `out`; false, with the reason in `error`, when
// the text is not JSON or the reader gave up. `out` may then be partly read.
template <class T> bool Read(std::string_view text, T& out, std::string& error) {
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) text.remove_prefix(3);
    boost::json::parse_options options;
    options.max_depth = App::JsonFieldRules::MAX_DEPTH;
    boost::json::basic_parser<Handler> parser(options, &out, OPS<T>);
    boost::json::error_code ec;
    const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
    if (!ec && used < text.size()) ec = boost::json::error::extra_data;
    if (!ec && !parser.handler().rootIsObject) {
        error = "the text is not a JSON object";
        return false;
    }
    if (!ec) return true;
    error = parser.handler().failure.empty() ? ec.message() + " at offset " + std::to_string(used)
                                             : parser.handler().failure;
    return false;
}

} // namespace Api::reply_reader
