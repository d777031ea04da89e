#include "foundation/json_and_resources/JsonUtils.h"

#include <algorithm>
#include <boost/json.hpp>
#include <boost/json/basic_parser_impl.hpp>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "foundation/formatting/Utf8.h"
#include "foundation/scene/EngineUtils.h"
#include "platform/Hex.h"

namespace App::JsonDetail {

namespace json = boost::json;

class ReadContext {
public:
    std::string error;
    std::vector<std::string> path; // innermost step first

    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }
    std::string Path() const {
        std::string p;
        for (auto it = path.rbegin(); it != path.rend(); ++it) p += *it;
        if (!p.empty() && p.front() == '.') p.erase(0, 1);
        return p;
    }
};

namespace {

const json::value& V(const Node& n) { return *reinterpret_cast<const json::value*>(&n); }
const Node& N(const json::value& v) { return *reinterpret_cast<const Node*>(&v); }

const char* KindName(const json::value& v) {
    switch (v.kind()) {
    case json::kind::null: return "null";
    case json::kind::bool_: return "a boolean";
    case json::kind::int64:
    case json::kind::uint64:
    case json::kind::double_: return "a number";
    case json::kind::string: return "a string";
    case json::kind::array: return "an array";
    case json::kind::object: return "an object";
    }
    return "a value";
}

bool WrongKind(ReadContext& c, const char* expected, const json::value& v) {
    return c.Fail(std::string("expected ") + expected + ", found " + KindName(v));
}

std::string NumberText(const json::value& v) { return json::serialize(v); }

std::string TypeName(const std::type_info& type) { return EngineUtils::TypeName(type); }

bool ReadParsed(const json::value& v, void* target, RootReader read, const std::type_info& type, bool logged = true) {
    ReadContext c;
    if (v.is_null())
        c.Fail("the text is null");
    else if (read(N(v), target, c))
        return true;
    if (!logged) return false;
    std::string path = c.Path();
    engine::Log::Error("JsonUtils: cannot read " + TypeName(type) + (path.empty() ? "" : " at '" + path + "'") + ": " +
                       c.error);
    return false;
}

} // namespace

bool IsNull(const Node& n) { return V(n).is_null(); }

JsonFieldRules::Scalar ScalarOf(const Node& n) {
    using K = JsonFieldRules::Scalar::Kind;
    const json::value& v = V(n);
    JsonFieldRules::Scalar out;
    switch (v.kind()) {
    case json::kind::null: out.kind = K::Null; break;
    case json::kind::bool_:
        out.kind = K::Bool;
        out.b = v.get_bool();
        break;
    case json::kind::int64:
        out.kind = K::Int64;
        out.i = v.get_int64();
        break;
    case json::kind::uint64:
        out.kind = K::UInt64;
        out.u = v.get_uint64();
        break;
    case json::kind::double_:
        out.kind = K::Double;
        out.d = v.get_double();
        break;
    case json::kind::string: {
        const json::string& s = v.get_string();
        out.kind = K::String;
        out.s = std::string_view(s.data(), s.size());
        break;
    }
    case json::kind::array: out.kind = K::Array; break;
    case json::kind::object: out.kind = K::Object; break;
    }
    return out;
}

bool RefuseScalar(const Node& n, JsonFieldRules::Fit fit, const char* expected, const std::string& range,
                  ReadContext& c) {
    const json::value& v = V(n);
    switch (fit) {
    case JsonFieldRules::Fit::NotAnInteger: return c.Fail("expected an integer, found " + NumberText(v));
    case JsonFieldRules::Fit::OutOfRange: return c.Fail(NumberText(v) + " does not fit " + range);
    default: return WrongKind(c, expected, v);
    }
}

Status ReadArray(const Node& n, ArrayView& out, ReadContext& c) {
    const json::value& v = V(n);
    if (const json::array* a = v.if_array()) {
        out.first = reinterpret_cast<const unsigned char*>(a->data());
        out.size = a->size();
        out.stride = sizeof(json::value);
        return Status::Read;
    }
    if (v.is_null()) return Status::Null;
    WrongKind(c, "an array", v);
    return Status::Failed;
}

Status ReadRecord(const Node& n, void* record, const FieldEntry* fields, std::size_t count, ReadContext& c) {
    const json::value& v = V(n);
    const json::object* o = v.if_object();
    if (!o) {
        if (v.is_null()) return Status::Null;
        WrongKind(c, "an object", v);
        return Status::Failed;
    }
    std::size_t next = 0; // keys usually come in declaration order: try the next field first
    for (const json::key_value_pair& kv : *o) {
        json::string_view key = kv.key();
        const FieldEntry* hit = nullptr;
        // Field names are short: an inline compare beats a call to memcmp per key.
        auto matches = [&](const FieldEntry& f) {
            if (f.length != key.size()) return false;
            for (std::size_t k = 0; k < f.length; ++k)
                if (f.name[k] != key.data()[k]) return false;
            return true;
        };
        if (next < count && matches(fields[next])) {
            hit = &fields[next];
        } else {
            for (std::size_t i = 0; i < count; ++i)
                if (matches(fields[i])) {
                    hit = &fields[i];
                    break;
                }
        }
        if (!hit) continue; // a key that names no field is ignored
        next = static_cast<std::size_t>(hit - fields) + 1;
        if (!hit->read(N(kv.value()), record, c)) {
            AddPathField(c, hit->name);
            return Status::Failed;
        }
    }
    return Status::Read;
}

void AddPathField(ReadContext& c, const char* name) { c.path.push_back(std::string(".") + name); }
void AddPathIndex(ReadContext& c, std::size_t index) { c.path.push_back("[" + std::to_string(index) + "]"); }

namespace {

// Large parses (master tables, big replies) reuse one retained block for their values: touching
// fresh pages on every parse costs more than the parse itself. A nested parse (from an after-read
// step) or an oversized text gets an arena of its own.
class ScratchBlock {
public:
    static constexpr std::size_t kMaxRetained = 64u << 20;

    // A block of at least `size` bytes, or nullptr when the caller must use its own arena.
    unsigned char* Acquire(std::size_t size) {
        if (m_inUse || size > kMaxRetained) return nullptr;
        if (size > m_size) {
            m_block.reset();
            m_block = std::make_unique_for_overwrite<unsigned char[]>(size);
            m_size = size;
        }
        m_inUse = true;
        return m_block.get();
    }
    void Release() { m_inUse = false; }
    std::size_t Size() const { return m_size; }

private:
    std::unique_ptr<unsigned char[]> m_block;
    std::size_t m_size = 0;
    bool m_inUse = false;
};

ScratchBlock& Scratch() {
    static ScratchBlock block;
    return block;
}

// Parsed values take about three times the text's size.
std::size_t ArenaSizeFor(std::size_t textSize) { return textSize * 3 + 4096; }

// The handler of json::parser, except that doubles come from their own text (ExactDouble).
class DocumentHandler {
public:
    static constexpr std::size_t max_object_size = json::object::max_size();
    static constexpr std::size_t max_array_size = json::array::max_size();
    static constexpr std::size_t max_key_size = json::string::max_size();
    static constexpr std::size_t max_string_size = json::string::max_size();

    template <class... Args> explicit DocumentHandler(Args&&... args) : st(std::forward<Args>(args)...) {}

    json::value_stack st;

    bool on_document_begin(json::error_code&) { return true; }
    bool on_document_end(json::error_code&) { return true; }
    bool on_object_begin(json::error_code&) { return true; }
    bool on_object_end(std::size_t n, json::error_code&) { return st.push_object(n), true; }
    bool on_array_begin(json::error_code&) { return true; }
    bool on_array_end(std::size_t n, json::error_code&) { return st.push_array(n), true; }
    bool on_key_part(json::string_view s, std::size_t, json::error_code&) { return st.push_chars(s), true; }
    bool on_key(json::string_view s, std::size_t, json::error_code&) { return st.push_key(s), true; }
    bool on_string_part(json::string_view s, std::size_t, json::error_code&) { return st.push_chars(s), true; }
    bool on_string(json::string_view s, std::size_t, json::error_code&) { return st.push_string(s), true; }
    bool on_number_part(json::string_view s, json::error_code&) { return m_number.append(s.data(), s.size()), true; }
    bool on_int64(std::int64_t i, json::string_view, json::error_code&) {
        m_number.clear();
        return st.push_int64(i), true;
    }
    bool on_uint64(std::uint64_t u, json::string_view, json::error_code&) {
        m_number.clear();
        return st.push_uint64(u), true;
    }
    bool on_double(double d, json::string_view s, json::error_code&) {
        if (m_number.empty()) {
            d = JsonFieldRules::ExactDouble(d, std::string_view(s.data(), s.size()));
        } else {
            m_number.append(s.data(), s.size());
            d = JsonFieldRules::ExactDouble(d, m_number);
            m_number.clear();
        }
        return st.push_double(d), true;
    }
    bool on_bool(bool b, json::error_code&) { return st.push_bool(b), true; }
    bool on_null(json::error_code&) { return st.push_null(), true; }
    bool on_comment_part(json::string_view, json::error_code&) { return true; }
    bool on_comment(json::string_view, json::error_code&) { return true; }

private:
    std::string m_number; // the parts of a number split across writes
};

// One JSON text (after any byte-order mark) as a document in `storage`; `used` tells how far
// it was read. (Returned, not assigned: assigning a value to one of another storage copies it.)
std::optional<json::value> ParseDocument(std::string_view text, json::storage_ptr storage, json::error_code& ec,
                                         std::size_t& used) {
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) text.remove_prefix(3);
    json::parse_options options;
    options.max_depth = JsonFieldRules::MAX_DEPTH;
    unsigned char temp[4096];
    json::basic_parser<DocumentHandler> parser(options, json::storage_ptr(), temp, sizeof temp);
    parser.handler().st.reset(std::move(storage));
    used = parser.write_some(false, text.data(), text.size(), ec);
    if (!ec && used < text.size()) ec = json::error::extra_data;
    if (ec) return std::nullopt;
    return parser.handler().st.release();
}

bool ParseInto(std::string_view text, json::monotonic_resource& arena, void* target, RootReader read,
               const std::type_info& type) {
    json::error_code ec;
    std::size_t used = 0;
    const std::optional<json::value> root = ParseDocument(text, &arena, ec, used);
    if (!root) {
        engine::Log::Error("JsonUtils: cannot read " + TypeName(type) + ": the text is not valid JSON (" +
                           ec.message() + " at offset " + std::to_string(used) + ")");
        return false;
    }
    return ReadParsed(*root, target, read, type);
}

} // namespace

bool ParseAndRead(std::string_view text, void* target, RootReader read, const std::type_info& type) {
    ScratchBlock& scratch = Scratch();
    unsigned char* block = text.size() >= 4096 ? scratch.Acquire(ArenaSizeFor(text.size())) : nullptr;
    try {
        bool ok;
        if (block) {
            json::monotonic_resource arena(block, scratch.Size());
            ok = ParseInto(text, arena, target, read, type);
        } else {
            unsigned char small[4096];
            json::monotonic_resource arena(small, sizeof small);
            ok = ParseInto(text, arena, target, read, type);
        }
        if (block) scratch.Release();
        return ok;
    } catch (const std::exception& e) {
        if (block) scratch.Release();
        engine::Log::Error("JsonUtils: cannot read " + TypeName(type) + ": " + e.what());
        return false;
    }
}

bool ReadFromValue(const json::value& v, void* target, RootReader read, const std::type_info& type, bool logged) {
    try {
        return ReadParsed(v, target, read, type, logged);
    } catch (const std::exception& e) {
        if (logged) engine::Log::Error("JsonUtils: cannot read " + TypeName(type) + ": " + e.what());
        return false;
    }
}

namespace {

// The shortest text that reads back as the same number; JSON has no infinities or NaN.
template <class F> void AppendNumber(std::string& out, F v) {
    if (!std::isfinite(v)) {
        engine::Log::Warning("JsonUtils: a number that is not finite was written as null");
        out.append("null");
        return;
    }
    // "-0" would read back as the integer 0: a negative zero keeps its sign as a fraction.
    if (v == 0 && std::signbit(v)) {
        out.append("-0.0");
        return;
    }
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

} // namespace

void Writer::Double(double v) { AppendNumber(m_out, v); }
void Writer::Float(float v) { AppendNumber(m_out, v); }

Writer::~Writer() {
    if (m_replaced > 0)
        engine::Log::Warning("JsonUtils: " + std::to_string(m_replaced) +
                             " byte(s) of text that is not UTF-8 written as U+FFFD");
}

void Writer::String(std::string_view s) {
    m_out.push_back('"');
    std::size_t plain = 0;
    for (std::size_t i = 0; i < s.size();) {
        const auto ch = static_cast<unsigned char>(s[i]);
        if (ch >= 0x80) {
            if (std::size_t length = Utf8::SequenceLength(s, i)) {
                i += length;
                continue;
            }
            m_out.append(s.data() + plain, i - plain);
            m_out.append("\xEF\xBF\xBD");
            ++m_replaced;
            plain = ++i;
            continue;
        }
        if (ch >= 0x20 && ch != '"' && ch != '\\') {
            ++i;
            continue;
        }
        m_out.append(s.data() + plain, i - plain);
        plain = ++i;
        switch (ch) {
        case '"': m_out.append("\\\""); break;
        case '\\': m_out.append("\\\\"); break;
        case '\n': m_out.append("\\n"); break;
        case '\r': m_out.append("\\r"); break;
        case '\t': m_out.append("\\t"); break;
        case '\b': m_out.append("\\b"); break;
        case '\f': m_out.append("\\f"); break;
        default:
            m_out.append("\\u00");
            m_out.push_back(platform::Hex::Digit(ch >> 4));
            m_out.push_back(platform::Hex::Digit(ch & 15));
        }
    }
    m_out.append(s.data() + plain, s.size() - plain);
    m_out.push_back('"');
}

} // namespace App::JsonDetail

namespace App {

std::optional<boost::json::value> JsonUtils::Parse(std::string_view text, std::string* error) {
    return Parse(text, boost::json::storage_ptr(), error);
}

std::optional<boost::json::value> JsonUtils::Parse(std::string_view text, const boost::json::storage_ptr& storage,
                                                   std::string* error) {
    boost::json::error_code ec;
    std::size_t used = 0;
    try {
        if (auto document = JsonDetail::ParseDocument(text, storage, ec, used)) return document;
        if (error) *error = ec.message() + " at offset " + std::to_string(used);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    }
    return std::nullopt;
}

bool JsonUtils::WithDocument(std::string_view text, const std::function<bool(boost::json::value&)>& use,
                             std::string* error) {
    JsonDetail::ScratchBlock& scratch = JsonDetail::Scratch();
    unsigned char* block = text.size() >= 4096 ? scratch.Acquire(JsonDetail::ArenaSizeFor(text.size())) : nullptr;
    struct Held {
        JsonDetail::ScratchBlock& scratch;
        bool held;
        ~Held() {
            if (held) scratch.Release();
        }
    } held{scratch, block != nullptr};
    unsigned char small[4096];
    boost::json::monotonic_resource arena(block ? block : small, block ? scratch.Size() : sizeof small);
    std::optional<boost::json::value> document = Parse(text, boost::json::storage_ptr(&arena), error);
    return document && use(*document);
}

} // namespace App
