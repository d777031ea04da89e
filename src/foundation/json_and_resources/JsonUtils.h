#pragma once
// JSON text for plain records, keyed by their public field names.
//
//   struct Row {                      // a record: public fields with their defaults
//       int Id = 0;
//       std::string Name;
//       std::vector<int> Tags;
//       void OnAfterDeserialize();    // optional: runs after every read of a Row
//   };
//   BOOST_DESCRIBE_STRUCT(Row, (), (Id, Name, Tags))   // once, in Row's namespace
//
//   std::string text = App::JsonUtils::Serialize(row);            // {"Id":1,"Name":"a","Tags":[2]}
//   std::optional<Row> r = App::JsonUtils::Deserialize<Row>(text);
//   // Overwrite in place: fields the text does not name keep their values, unknown keys are
//   // ignored; on any error the object is left exactly as it was.
//   bool ok = App::JsonUtils::DeserializeInto(R"({"Name":"b","Extra":1})", row);
//   // Bare arrays of records (master cache files, reply lists):
//   std::string arr = App::JsonUtils::SerializeList(rows);        // [{...},{...}]  ([] when empty)
//   std::optional<std::vector<Row>> back = App::JsonUtils::DeserializeList<Row>(arr);
//   // Rows held by pointer work too: DeserializeList<std::shared_ptr<Row>>, SerializeList(ptrs).
//
// Bad text (not JSON, wrong type for a field, an integer that does not fit its field) gives a
// log line naming the record type and the field path, and std::nullopt / false. Nothing throws.
//
// Field types: bool, integers and enums (as numbers, range-checked), float, double, std::string,
// std::vector, std::optional, std::unique_ptr / std::shared_ptr, nested records, and the engine's
// Vector2, Vector3 ("x","y","z"), Quaternion ("x","y","z","w") and Color ("r","g","b","a").
// A JSON null leaves a field as it is (an optional or pointer field is reset).
#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/json/fwd.hpp>
#include <boost/mp11/algorithm.hpp>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Math.h"
#include "foundation/json_and_resources/JsonFieldRules.h"

namespace engine {
BOOST_DESCRIBE_STRUCT(Vector2, (), (x, y))
BOOST_DESCRIBE_STRUCT(Vector3, (), (x, y, z))
BOOST_DESCRIBE_STRUCT(Quaternion, (), (x, y, z, w))
BOOST_DESCRIBE_STRUCT(Color, (), (r, g, b, a))
} // namespace engine

namespace App {

namespace JsonDetail {

// A parsed JSON value (a boost::json::value), opaque here so that this header stays light.
struct Node;
// Error state of one read (defined in the source file).
class ReadContext;

enum class Status { Read, Null, Failed };

// The scalar view of a parsed value, and the log line for a value that does not fit a field
// (`range` names what it would have to fit).
JsonFieldRules::Scalar ScalarOf(const Node& n);
bool RefuseScalar(const Node& n, JsonFieldRules::Fit fit, const char* expected, const std::string& range,
                  ReadContext& c);

template <class T> bool ReadScalar(const Node& n, T& out, ReadContext& c) {
    const JsonFieldRules::Fit fit = JsonFieldRules::Assign(out, ScalarOf(n));
    if (fit == JsonFieldRules::Fit::Ok) return true;
    if constexpr (std::is_same_v<T, bool>) {
        return RefuseScalar(n, fit, "a boolean", {}, c);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return RefuseScalar(n, fit, "a string", {}, c);
    } else if constexpr (std::is_same_v<T, float>) {
        return RefuseScalar(n, fit, "a number", "a float field", c);
    } else if constexpr (std::is_floating_point_v<T>) {
        return RefuseScalar(n, fit, "a number", "a double field", c);
    } else {
        using I = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        using L = std::numeric_limits<I>;
        // Widened so that 8-bit types print as numbers.
        return RefuseScalar(
            n, fit, "an integer",
            "the field (" + std::to_string(L::min() + 0LL) + ".." + std::to_string(L::max() + 0ULL) + ")", c);
    }
}
bool IsNull(const Node& n);

struct ArrayView {
    const unsigned char* first = nullptr;
    std::size_t size = 0;
    std::size_t stride = 0;
    const Node& operator[](std::size_t i) const { return *reinterpret_cast<const Node*>(first + i * stride); }
};
Status ReadArray(const Node& n, ArrayView& out, ReadContext& c);

using FieldReader = bool (*)(const Node& n, void* record, ReadContext& c);
struct FieldEntry {
    const char* name;
    std::size_t length;
    FieldReader read;
};
Status ReadRecord(const Node& n, void* record, const FieldEntry* fields, std::size_t count, ReadContext& c);

// Adds one step of the field path to a failure on its way out.
void AddPathField(ReadContext& c, const char* name);
void AddPathIndex(ReadContext& c, std::size_t index);

using RootReader = bool (*)(const Node& n, void* target, ReadContext& c);
// Parses the text and reads it into the target; logs and returns false on any failure.
bool ParseAndRead(std::string_view text, void* target, RootReader read, const std::type_info& type);
bool ReadFromValue(const boost::json::value& v, void* target, RootReader read, const std::type_info& type,
                   bool logged = true);

// Appends compact JSON to a string. Text that is not valid UTF-8 is written with each bad
// sequence as U+FFFD, since the reader refuses such text whole; one log line per writer says so.
class Writer {
public:
    explicit Writer(std::string& out) : m_out(out) {}
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    void Raw(char ch) { m_out.push_back(ch); }
    void Raw(std::string_view s) { m_out.append(s); }
    void Null() { m_out.append("null"); }
    void Bool(bool b) { m_out.append(b ? "true" : "false"); }
    template <class I> void Integer(I v) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        m_out.append(buf, r.ptr);
    }
    void Double(double v);
    void Float(float v);
    void String(std::string_view s);
    void Key(const char* name) {
        m_out.push_back('"');
        m_out.append(name);
        m_out.append("\":");
    }

private:
    std::string& m_out;
    std::size_t m_replaced = 0;
};

template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class E> struct IsOptional<std::optional<E>> : std::true_type {};
template <class T> struct IsSmartPtr : std::false_type {};
template <class E, class D> struct IsSmartPtr<std::unique_ptr<E, D>> : std::true_type {};
template <class E> struct IsSmartPtr<std::shared_ptr<E>> : std::true_type {};

template <class T> constexpr bool Supported() {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> || Record<T>)
        return true;
    else if constexpr (IsVector<T>::value || IsOptional<T>::value)
        return Supported<typename T::value_type>();
    else if constexpr (IsSmartPtr<T>::value)
        return Supported<typename T::element_type>();
    else
        return false;
}
template <class T> bool ReadValue(const Node& n, T& out, ReadContext& c);
template <class T> void WriteValue(Writer& w, const T& v);

template <class T, class D> bool ReadMember(const Node& n, void* record, ReadContext& c) {
    return ReadValue(n, static_cast<T*>(record)->*D::pointer, c);
}

template <class T, template <class...> class L, class... D>
constexpr std::array<FieldEntry, sizeof...(D)> MakeFieldTable(L<D...>) {
    return {{FieldEntry{D::name, std::char_traits<char>::length(D::name), &ReadMember<T, D>}...}};
}

template <class T> struct FieldTable { static constexpr auto entries = MakeFieldTable<T>(Members<T>{}); };

template <class T> bool ReadValue(const Node& n, T& out, ReadContext& c) {
    if constexpr (JsonFieldRules::IsScalarField<T>) {
        return ReadScalar(n, out, c);
    } else if constexpr (IsVector<T>::value) {
        ArrayView a;
        Status s = ReadArray(n, a, c);
        if (s != Status::Read) return s == Status::Null;
        out.clear();
        out.resize(a.size);
        for (std::size_t i = 0; i < a.size; ++i) {
            bool ok;
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                bool b = false;
                ok = ReadScalar(a[i], b, c);
                out[i] = b;
            } else {
                ok = ReadValue(a[i], out[i], c);
            }
            if (!ok) {
                AddPathIndex(c, i);
                return false;
            }
        }
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (IsNull(n)) {
            out.reset();
            return true;
        }
        // Assigned rather than emplaced: clang may have judged a nested record not default-
        // constructible while its enclosing record was still incomplete.
        if (!out) out = typename T::value_type();
        return ReadValue(n, *out, c);
    } else if constexpr (IsSmartPtr<T>::value) {
        using E = typename T::element_type;
        if (IsNull(n)) {
            out.reset();
            return true;
        }
        if (!out) {
            if constexpr (std::is_same_v<T, std::shared_ptr<E>>) {
                out = std::make_shared<E>();
            } else {
                out = std::make_unique<E>();
            }
        }
        return ReadValue(n, *out, c);
    } else if constexpr (Record<T>) {
        constexpr auto& table = FieldTable<T>::entries;
        Status s = ReadRecord(n, &out, table.data(), table.size(), c);
        if (s == Status::Failed) return false;
        if constexpr (requires { out.OnAfterDeserialize(); }) {
            if (s == Status::Read) out.OnAfterDeserialize();
        }
        return true;
    } else {
        static_assert(Supported<T>(), "this field type has no JSON form");
        return false;
    }
}

template <class T> void WriteValue(Writer& w, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        w.Bool(v);
    } else if constexpr (std::is_enum_v<T>) {
        w.Integer(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (sizeof(T) == 1)
            w.Integer(static_cast<int>(v));
        else
            w.Integer(v);
    } else if constexpr (std::is_same_v<T, float>) {
        w.Float(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        w.Double(static_cast<double>(v));
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.String(v);
    } else if constexpr (IsVector<T>::value) {
        w.Raw('[');
        bool first = true;
        for (const auto& e : v) {
            if (!first) w.Raw(',');
            first = false;
            WriteValue(w, static_cast<const typename T::value_type&>(e));
        }
        w.Raw(']');
    } else if constexpr (IsOptional<T>::value || IsSmartPtr<T>::value) {
        if (v)
            WriteValue(w, *v);
        else
            w.Null();
    } else if constexpr (Record<T>) {
        w.Raw('{');
        bool first = true;
        boost::mp11::mp_for_each<Members<T>>([&](auto D) {
            if (!first) w.Raw(',');
            first = false;
            w.Key(D.name);
            WriteValue(w, v.*D.pointer);
        });
        w.Raw('}');
    } else {
        static_assert(Supported<T>(), "this field type has no JSON form");
    }
}

// A read over a copy of a record still changes what the copy's shared_ptr fields point to, since
// the record points to the same objects. A failed read puts those objects back as they were.
template <class T> constexpr bool HoldsSharedInPlace() {
    if constexpr (Record<T>) {
        bool any = false;
        boost::mp11::mp_for_each<Members<T>>([&](auto D) {
            using M = std::remove_cvref_t<decltype(std::declval<const T&>().*D.pointer)>;
            any = any || HoldsSharedInPlace<M>();
        });
        return any;
    } else if constexpr (IsOptional<T>::value) {
        return HoldsSharedInPlace<typename T::value_type>();
    } else if constexpr (IsSmartPtr<T>::value) {
        if constexpr (std::is_same_v<T, std::shared_ptr<typename T::element_type>>)
            return true;
        else
            return HoldsSharedInPlace<typename T::element_type>();
    } else {
        return false; // scalars, and lists, whose elements a read replaces rather than changes
    }
}

class SharedSnapshot {
public:
    SharedSnapshot() = default;
    SharedSnapshot(const SharedSnapshot&) = delete;
    SharedSnapshot& operator=(const SharedSnapshot&) = delete;

    template <class T> void Save(const T& v) {
        if constexpr (Record<T>) {
            boost::mp11::mp_for_each<Members<T>>([&](auto D) { Save(v.*D.pointer); });
        } else if constexpr (IsOptional<T>::value) {
            if (v) Save(*v);
        } else if constexpr (IsSmartPtr<T>::value) {
            using E = typename T::element_type;
            if (!v) return;
            if constexpr (std::is_same_v<T, std::shared_ptr<E>>) {
                static_assert(std::is_copy_assignable_v<E>, "a record held by shared_ptr must be copyable");
                for (const auto& held : m_held)
                    if (held.get() == v.get()) return; // saved already (shared twice, or a cycle)
                m_held.push_back(v);
                m_restore.push_back([target = v, saved = *v]() mutable { *target = std::move(saved); });
            }
            Save(*v);
        }
    }
    void Restore() {
        for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it) (*it)();
    }

private:
    std::vector<std::shared_ptr<const void>> m_held;
    std::vector<std::function<void()>> m_restore;
};

template <class T> bool ReadRoot(const Node& n, void* target, ReadContext& c) {
    return ReadValue(n, *static_cast<T*>(target), c);
}

} // namespace JsonDetail

// The one entry point to JSON text for records and for bare JSON arrays of records.
class JsonUtils {
public:
    // The list form: a record with one field, Items.
    template <class T> struct Wrapper {
        std::vector<T> Items;
        BOOST_DESCRIBE_CLASS(Wrapper, (), (Items), (), ())
    };

    // Compact JSON of the record's public fields, in declaration order.
    template <JsonDetail::Record T> static std::string Serialize(const T& record) {
        std::string out;
        JsonDetail::Writer w(out);
        JsonDetail::WriteValue(w, record);
        return out;
    }

    // A new record read from the text; nullopt (and a log line) when the text does not fit.
    template <JsonDetail::Record T> static std::optional<T> Deserialize(std::string_view text) {
        std::optional<T> result(std::in_place);
        if (!JsonDetail::ParseAndRead(text, &*result, &JsonDetail::ReadRoot<T>, typeid(T))) return std::nullopt;
        return result;
    }

    // Reads the text over an existing record: fields the text does not name keep their values.
    // On failure the record is left exactly as it was, records it holds by shared_ptr included.
    template <JsonDetail::Record T> static bool DeserializeInto(std::string_view text, T& record) {
        return ReadOver(record, [&](T& copy) {
            return JsonDetail::ParseAndRead(text, &copy, &JsonDetail::ReadRoot<T>, typeid(T));
        });
    }

    // Copies every persisted field of `from` onto `into`, as if `from` were written to JSON and
    // `into` read over from that text (so `into`'s after-read step runs and its identity stays).
    template <JsonDetail::Record T> static bool CopyInto(const T& from, T& into) {
        return DeserializeInto(Serialize(from), into);
    }

    // A compact JSON array of the elements, without a wrapper: "[]" for an empty range.
    template <std::ranges::input_range R> static std::string SerializeList(const R& items) {
        std::string out;
        JsonDetail::Writer w(out);
        out.push_back('[');
        bool first = true;
        for (const auto& e : items) {
            if (!first) out.push_back(',');
            first = false;
            JsonDetail::WriteValue(w, e);
        }
        out.push_back(']');
        return out;
    }

    // A new list read from a JSON array text; nullopt (and a log line) when it does not fit.
    template <class T> static std::optional<std::vector<T>> DeserializeList(std::string_view text) {
        static_assert(JsonDetail::Supported<T>(), "this element type has no JSON form");
        std::optional<std::vector<T>> result(std::in_place);
        if (!JsonDetail::ParseAndRead(text, &*result, &JsonDetail::ReadRoot<std::vector<T>>, typeid(std::vector<T>)))
            return std::nullopt;
        return result;
    }

    // Parses one JSON text (after any byte-order mark) into a document, by the rules every
    // reader here follows (depth limit, doubles read exactly): the parse to use for a value
    // handed to FromValue. Nothing, with the reason in `error`, when the text is not valid JSON.
    // (Include <boost/json.hpp> to call it.)
    static std::optional<boost::json::value> Parse(std::string_view text, std::string* error = nullptr);
    // The same with the document's memory from `storage` (a monotonic arena for bulk data).
    static std::optional<boost::json::value> Parse(std::string_view text, const boost::json::storage_ptr& storage,
                                                   std::string* error = nullptr);

    // Parses the text as Parse does and hands the document to `use`, its memory taken from a
    // block kept between calls (large replies are parsed often): the document lives only during
    // the call. False, with the reason in `error`, when the text is not valid JSON; else what
    // `use` returns.
    static bool WithDocument(std::string_view text, const std::function<bool(boost::json::value&)>& use,
                             std::string* error = nullptr);

    // The same reads from an already parsed value (include <boost/json.hpp> to call these).
    // Unlogged, a value that does not fit gives only false: for a caller that then reads it
    // another way and says why itself.
    template <class T> static bool FromValue(const boost::json::value& value, T& target, bool logged = true) {
        static_assert(JsonDetail::Supported<T>(), "this type has no JSON form");
        if constexpr (std::is_copy_constructible_v<T>) {
            return ReadOver(target, [&](T& copy) {
                return JsonDetail::ReadFromValue(value, &copy, &JsonDetail::ReadRoot<T>, typeid(T), logged);
            });
        } else {
            // Not copyable (rows held by unique_ptr): read directly; a failure may leave it partly read.
            return JsonDetail::ReadFromValue(value, &target, &JsonDetail::ReadRoot<T>, typeid(T), logged);
        }
    }

private:
    // Reads into a copy, which replaces the target only when the read succeeds.
    template <class T, class READ> static bool ReadOver(T& target, READ&& read) {
        T copy = target;
        if constexpr (JsonDetail::HoldsSharedInPlace<T>()) {
            JsonDetail::SharedSnapshot snapshot;
            snapshot.Save(copy);
            if (!read(copy)) {
                snapshot.Restore();
                return false;
            }
        } else if (!read(copy)) {
            return false;
        }
        target = std::move(copy);
        return true;
    }
};

} // namespace App
