#include "server/api/master/MasterResponseParser.h"

#include <boost/json.hpp>
#include <boost/json/basic_parser_impl.hpp>
#include <algorithm>
#include <cstring>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "foundation/json_and_resources/JsonFieldRules.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/IMasterRowBatch.h"

namespace Api {
namespace {

namespace json = boost::json;
using Ec = json::error_code;
using Sv = json::string_view;

// The parser's handler for the whole reply, in one pass. The envelope (every key but "Data")
// becomes a small document, read into the reply by field name as every other reply is. Each row
// list under "Data" of a table of TABLE_NAMES goes straight to that table's row batch; whatever
// else "Data" holds is skipped, as the tables never read it.
class MasterReplyHandler {
public:
    static constexpr std::size_t max_object_size = json::object::max_size();
    static constexpr std::size_t max_array_size = json::array::max_size();
    static constexpr std::size_t max_key_size = json::string::max_size();
    static constexpr std::size_t max_string_size = json::string::max_size();

    MasterReplyHandler(unsigned char* temp, std::size_t size) : envelope(json::storage_ptr(), temp, size) {}

    json::value_stack envelope;
    decltype(MasterApiResponse::List)* tables = nullptr;

    // The next value under the key just read: part of the envelope, the "Data" object, a table's
    // rows, or nothing kept.
    enum class Next { Envelope, Data, Rows, Skip };

    bool on_document_begin(Ec&) { return true; }
    bool on_document_end(Ec&) { return true; }

    bool on_object_begin(Ec& ec) {
        if (m_batch) return m_batch->on_object_begin(ec);
        ++m_depth;
        if (m_skipDepth) return true;
        if (m_depth == 1) {
            m_rootIsObject = true;
            return true;
        }
        switch (Take()) {
        case Next::Data: m_inData = m_depth; return true;
        case Next::Envelope: return true;
        default: m_skipDepth = m_depth; return true;
        }
    }
    bool on_object_end(std::size_t n, Ec& ec) {
        if (m_batch) return m_batch->on_object_end(n, ec);
        const int depth = m_depth--;
        if (m_skipDepth) {
            if (m_skipDepth == depth) m_skipDepth = 0;
            return true;
        }
        if (m_inData == depth) {
            m_inData = 0;
            return true;
        }
        envelope.push_object(depth == 1 ? m_rootMembers : n);
        return true;
    }
    bool on_array_begin(Ec& ec) {
        if (m_batch) {
            ++m_batchDepth;
            return m_batch->on_array_begin(ec);
        }
        ++m_depth;
        if (m_skipDepth) return true;
        if (m_depth == 1) return true;
        switch (Take()) {
        case Next::Envelope: return true;
        case Next::Rows:
            m_batch = GameLogic::NewMasterRowBatch(m_table);
            if (m_batch) {
                --m_depth; // the batch counts its own levels
                m_batchDepth = 1;
                return m_batch->on_array_begin(ec);
            }
            m_skipDepth = m_depth;
            return true;
        default: m_skipDepth = m_depth; return true;
        }
    }
    bool on_array_end(std::size_t n, Ec& ec) {
        if (m_batch) {
            const bool ok = m_batch->on_array_end(n, ec);
            if (--m_batchDepth == 0) (*tables)[m_table] = std::move(m_batch);
            return ok;
        }
        const int depth = m_depth--;
        if (m_skipDepth) {
            if (m_skipDepth == depth) m_skipDepth = 0;
            return true;
        }
        envelope.push_array(n);
        return true;
    }

    bool on_key_part(Sv s, std::size_t n, Ec& ec) {
        if (m_batch) return m_batch->on_key_part(s, n, ec);
        if (!m_skipDepth) m_key.append(s.data(), s.size());
        return true;
    }
    bool on_key(Sv s, std::size_t n, Ec& ec) {
        if (m_batch) return m_batch->on_key(s, n, ec);
        if (m_skipDepth) return true;
        std::string_view key(s.data(), s.size());
        if (!m_key.empty()) {
            m_key.append(key);
            key = m_key;
        }
        if (m_depth == 1 && m_rootIsObject) {
            if (key == "Data") {
                // A later "Data" stands instead of an earlier one, as in a document.
                tables->clear();
                m_next = Next::Data;
            } else {
                envelope.push_key(key);
                ++m_rootMembers;
                m_next = Next::Envelope;
            }
        } else if (InData()) {
            const auto& names = MasterApiResponse::TABLE_NAMES;
            m_next = Next::Skip;
            if (std::find(names.begin(), names.end(), key) != names.end()) {
                // A later occurrence of a table's key stands instead of an earlier one.
                tables->erase(std::string(key));
                m_table.assign(key);
                m_next = Next::Rows;
            }
        } else {
            envelope.push_key(key);
            m_next = Next::Envelope;
        }
        m_key.clear();
        return true;
    }

    bool on_string_part(Sv s, std::size_t n, Ec& ec) {
        if (m_batch) return m_batch->on_string_part(s, n, ec);
        if (Kept()) envelope.push_chars(s);
        return true;
    }
    bool on_string(Sv s, std::size_t n, Ec& ec) {
        if (m_batch) return m_batch->on_string(s, n, ec);
        if (Scalar()) envelope.push_string(s);
        return true;
    }
    bool on_number_part(Sv s, Ec& ec) {
        if (m_batch) return m_batch->on_number_part(s, ec);
        m_number.append(s.data(), s.size());
        return true;
    }
    bool on_int64(std::int64_t i, Sv s, Ec& ec) {
        if (m_batch) return m_batch->on_int64(i, s, ec);
        m_number.clear();
        if (Scalar()) envelope.push_int64(i);
        return true;
    }
    bool on_uint64(std::uint64_t u, Sv s, Ec& ec) {
        if (m_batch) return m_batch->on_uint64(u, s, ec);
        m_number.clear();
        if (Scalar()) envelope.push_uint64(u);
        return true;
    }
    bool on_double(double d, Sv s, Ec& ec) {
        if (m_batch) return m_batch->on_double(d, s, ec);
        if (!m_number.empty()) {
            m_number.append(s.data(), s.size());
            s = Sv(m_number.data(), m_number.size());
        }
        if (Scalar()) envelope.push_double(App::JsonFieldRules::ExactDouble(d, std::string_view(s.data(), s.size())));
        m_number.clear();
        return true;
    }
    bool on_bool(bool b, Ec& ec) {
        if (m_batch) return m_batch->on_bool(b, ec);
        if (Scalar()) envelope.push_bool(b);
        return true;
    }
    bool on_null(Ec& ec) {
        if (m_batch) return m_batch->on_null(ec);
        if (Scalar()) envelope.push_null();
        return true;
    }
    bool on_comment_part(Sv, Ec&) { return true; }
    bool on_comment(Sv, Ec&) { return true; }

private:
    // What the value now starting is, once.
    Next Take() {
        const Next next = m_next;
        m_next = Next::Envelope;
        return next;
    }
    // Directly inside the "Data" object, whose values are tables' rows or skipped.
    bool InData() const { return m_inData != 0 && m_depth == m_inData; }
    // Whether the value being read goes into the envelope.
    bool Kept() const { return !m_skipDepth && !InData() && m_next == Next::Envelope; }
    // The same for a scalar, which also ends the value under its key.
    bool Scalar() { return !m_skipDepth && !InData() && Take() == Next::Envelope; }

    int m_depth = 0;      // envelope levels open
    int m_skipDepth = 0;  // the level of the value being skipped, 0 when none
    int m_inData = 0;     // the level of the "Data" object while it is open
    int m_batchDepth = 0; // the levels open inside a table's rows
    bool m_rootIsObject = false;
    std::size_t m_rootMembers = 0;
    Next m_next = Next::Envelope;
    std::string m_table;
    std::unique_ptr<GameLogic::IMasterRowBatch> m_batch;
    std::string m_key;
    std::string m_number;
};

} // namespace

bool MasterResponseParser::SetResponse(std::string_view text) {
    Response.reset();
    if (text.size() >= 3 && std::memcmp(text.data(), "\xEF\xBB\xBF", 3) == 0) text.remove_prefix(3);
    auto reply = std::make_shared<MasterApiResponse>();
    std::optional<json::value> envelope;
    std::string error;
    try {
        json::parse_options options;
        options.max_depth = App::JsonFieldRules::MAX_DEPTH;
        unsigned char temp[4096];
        json::basic_parser<MasterReplyHandler> parser(options, temp, sizeof temp);
        parser.handler().tables = &reply->List;
        parser.handler().envelope.reset();
        Ec ec;
        const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
        if (!ec && used < text.size()) ec = json::error::extra_data;
        if (ec) {
            error = ec.message() + " at offset " + std::to_string(used);
        } else {
            envelope = parser.handler().envelope.release();
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!envelope || !envelope->is_object()) {
        engine::Log::Error("Masterdata: the reply is not a JSON object" + (envelope ? std::string() : ": " + error));
        return false;
    }
    if (!App::JsonUtils::FromValue(*envelope, *reply)) return false;
    Response = std::move(reply);
    return true;
}

} // namespace Api
