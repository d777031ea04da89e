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

bool ReadBool(const Node& n, bool& out, ReadContext& c);
bool ReadSigned(const Node& n, long long& out, long long min, long long max, ReadContext& c);
bool ReadUnsigned(const Node& n, unsigned long long& out, unsigned long long max, ReadContext& c);
bool ReadDouble(const Node& n, double& out, ReadContext& c);
bool ReadFloat(const Node& n, float& out, ReadContext& c);
bool ReadString(const Node& n, std::string& out, ReadContext& c);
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
bool ReadFromValue(const boost::json::value& v, void* target, RootReader read, const std::type_info& type);

// Appends compact JSON to a string.
class Writer {
public:
    explicit Writer(std::string& out) : m_out(out) {}
    void Raw(char ch) { m_out.push_back(ch); }
    void Raw(std::string_view s) { m_out.append(s); }
    void Null() { m_out.append("null"); }
    void Bool(bool b) { m_out.append(b ? "true" : "false"); }
    template <class I>
    void Integer(I v) {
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
};

template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};
template <class T>
struct IsSmartPtr : std::false_type {};
template <class E, class D>
struct IsSmartPtr<std::unique_ptr<E, D>> : std::true_type {};
template <class E>
struct IsSmartPtr<std::shared_ptr<E>> : std::true_type {};

template <class T>
constexpr bool Supported() {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> || Record<T>)
        return true;
    else if constexpr (IsVector<T>::value || IsOptional<T>::value)
        return Supported<typename T::value_type>();
    else if constexpr (IsSmartPtr<T>::value)
        return Supported<typename T::element_type>();
    else
        return false;
}
template <class T>
bool ReadValue(const Node& n, T& out, ReadContext& c);
template <class T>
void WriteValue(Writer& w, const T& v);

template <class T, class D>
bool ReadMember(const Node& n, void* record, ReadContext& c) {
    return ReadValue(n, static_cast<T*>(record)->*D::pointer, c);
}

template <class T, template <class...> class L, class... D>
constexpr std::array<FieldEntry, sizeof...(D)> MakeFieldTable(L<D...>) {
    return {{FieldEntry{D::name, std::char_traits<char>::length(D::name), &ReadMember<T, D>}...}};
}

template <class T>
struct FieldTable {
    static constexpr auto entries = MakeFieldTable<T>(Members<T>{});
};

template <class T>
bool ReadValue(const Node& n, T& out, ReadContext& c) {
    if constexpr (std::is_same_v<T, bool>) {
        return ReadBool(n, out, c);
    } else if constexpr (std::is_enum_v<T>) {
        auto raw = static_cast<std::underlying_type_t<T>>(out);
        if (!ReadValue(n, raw, c)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        long long v = out;
        if (!ReadSigned(n, v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), c)) return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        unsigned long long v = out;
        if (!ReadUnsigned(n, v, std::numeric_limits<T>::max(), c)) return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        return ReadFloat(n, out, c);
    } else if constexpr (std::is_floating_point_v<T>) {
        double v = static_cast<double>(out);
        if (!ReadDouble(n, v, c)) return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadString(n, out, c);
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
                ok = ReadBool(a[i], b, c);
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
        if (!out) out.emplace();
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

template <class T>
void WriteValue(Writer& w, const T& v) {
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

template <class T>
bool ReadRoot(const Node& n, void* target, ReadContext& c) {
    return ReadValue(n, *static_cast<T*>(target), c);
}

} // namespace JsonDetail

// The one entry point to JSON text for records and for bare JSON arrays of records.
class JsonUtils {
public:
    // The list form: a record with one field, Items.
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        BOOST_DESCRIBE_CLASS(Wrapper, (), (Items), (), ())
    };

    // Compact JSON of the record's public fields, in declaration order.
    template <JsonDetail::Record T>
    static std::string Serialize(const T& record) {
        std::string out;
        JsonDetail::Writer w(out);
        JsonDetail::WriteValue(w, record);
        return out;
    }

    // A new record read from the text; nullopt (and a log line) when the text does not fit.
    template <JsonDetail::Record T>
    static std::optional<T> Deserialize(std::string_view text) {
        std::optional<T> result(std::in_place);
        if (!JsonDetail::ParseAndRead(text, &*result, &JsonDetail::ReadRoot<T>, typeid(T))) return std::nullopt;
        return result;
    }

    // Reads the text over an existing record: fields the text does not name keep their values.
    // On failure the record is left unchanged.
    template <JsonDetail::Record T>
    static bool DeserializeInto(std::string_view text, T& record) {
        T copy = record;
        if (!JsonDetail::ParseAndRead(text, &copy, &JsonDetail::ReadRoot<T>, typeid(T))) return false;
        record = std::move(copy);
        return true;
    }

    // Copies every persisted field of `from` onto `into`, as if `from` were written to JSON and
    // `into` read over from that text (so `into`'s after-read step runs and its identity stays).
    template <JsonDetail::Record T>
    static bool CopyInto(const T& from, T& into) {
        return DeserializeInto(Serialize(from), into);
    }

    // A compact JSON array of the elements, without a wrapper: "[]" for an empty range.
    template <std::ranges::input_range R>
    static std::string SerializeList(const R& items) {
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
    template <class T>
    static std::optional<std::vector<T>> DeserializeList(std::string_view text) {
        static_assert(JsonDetail::Supported<T>(), "this element type has no JSON form");
        std::optional<std::vector<T>> result(std::in_place);
        if (!JsonDetail::ParseAndRead(text, &*result, &JsonDetail::ReadRoot<std::vector<T>>, typeid(std::vector<T>)))
            return std::nullopt;
        return result;
    }

    // The same reads from an already parsed value (include <boost/json.hpp> to call these).
    template <class T>
    static bool FromValue(const boost::json::value& value, T& target) {
        static_assert(JsonDetail::Supported<T>(), "this type has no JSON form");
        if constexpr (std::is_copy_constructible_v<T>) {
            T copy = target;
            if (!JsonDetail::ReadFromValue(value, &copy, &JsonDetail::ReadRoot<T>, typeid(T))) return false;
            target = std::move(copy);
            return true;
        } else {
            // Not copyable (rows held by unique_ptr): read directly; a failure may leave it partly read.
            return JsonDetail::ReadFromValue(value, &target, &JsonDetail::ReadRoot<T>, typeid(T));
        }
    }
};

} // namespace App
