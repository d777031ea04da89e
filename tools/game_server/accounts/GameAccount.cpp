#include "game_server/accounts/GameAccount.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value.hpp>

#include <charconv>
#include <limits>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "engine/Log.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "platform/Files.h"

namespace game_server {

namespace {

// Accepts every JSON document and builds nothing: the check of a text that is kept as text.
struct NullHandler {
    using error_code = boost::system::error_code;
    using string_view = boost::json::string_view;
    static constexpr std::size_t max_object_size = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t max_array_size = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t max_key_size = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t max_string_size = std::numeric_limits<std::size_t>::max();
    bool on_document_begin(error_code&) { return true; }
    bool on_document_end(error_code&) { return true; }
    bool on_array_begin(error_code&) { return true; }
    bool on_array_end(std::size_t, error_code&) { return true; }
    bool on_object_begin(error_code&) { return true; }
    bool on_object_end(std::size_t, error_code&) { return true; }
    bool on_string_part(string_view, std::size_t, error_code&) { return true; }
    bool on_string(string_view, std::size_t, error_code&) { return true; }
    bool on_key_part(string_view, std::size_t, error_code&) { return true; }
    bool on_key(string_view, std::size_t, error_code&) { return true; }
    bool on_number_part(string_view, error_code&) { return true; }
    bool on_int64(int64_t, string_view, error_code&) { return true; }
    bool on_uint64(uint64_t, string_view, error_code&) { return true; }
    bool on_double(double, string_view, error_code&) { return true; }
    bool on_bool(bool, error_code&) { return true; }
    bool on_null(error_code&) { return true; }
    bool on_comment_part(string_view, error_code&) { return true; }
    bool on_comment(string_view, error_code&) { return true; }
};

// The parser's own check, with the options the replies are parsed with.
bool IsJson(std::string_view text) {
    boost::json::basic_parser<NullHandler> parser{boost::json::parse_options{}};
    boost::system::error_code ec;
    const std::size_t read = parser.write_some(false, text.data(), text.size(), ec);
    return !ec && read == text.size();
}

// A valid JSON text without the white space between its tokens: the form it travels in.
std::string Compact(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out.push_back(c);
            if (c == '\\' && i + 1 < text.size()) {
                out.push_back(text[++i]);
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
            out.push_back(c);
        } else if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            out.push_back(c);
        }
    }
    return out;
}

// Every server of a process (a run, a test) seeds from the same files: a text met before is not
// checked and compacted again. Keyed by the exact text, so an edited file is read afresh.
class CompactCache {
public:
    // The compact form, or none when the text is not JSON.
    std::optional<std::string> Of(const std::string& file, const std::string& text) {
        std::lock_guard lock(m_mutex);
        Entry& entry = m_entries[file];
        if (!entry.known || entry.source != text) {
            entry.source = text;
            entry.compact = IsJson(text) ? std::optional<std::string>(Compact(text)) : std::nullopt;
            entry.known = true;
        }
        return entry.compact;
    }

private:
    struct Entry {
        bool known = false;
        std::string source;
        std::optional<std::string> compact;
    };
    std::mutex m_mutex;
    std::unordered_map<std::string, Entry> m_entries;
};

CompactCache& MasterTextCache() {
    static CompactCache cache;
    return cache;
}

} // namespace

std::vector<std::filesystem::path> GameAccount::Seed(const std::filesystem::path& dataDir) {
    namespace fs = std::filesystem;
    std::vector<fs::path> unreadable;
    auto jsonFiles = [&](const fs::path& folder, const auto& take) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            if (auto text = platform::Files::ReadText(entry.path())) {
                take(entry.path(), *text);
            } else {
                engine::Log::Error("game server: " + entry.path().filename().string() + " cannot be read, skipped");
                unreadable.push_back(entry.path());
            }
        }
    };
    auto skipped = [&](const fs::path& file) {
        engine::Log::Error("game server: " + file.filename().string() + " is not JSON, skipped");
        unreadable.push_back(file);
    };
    // The master tables are only ever sent or read whole: kept as checked, compact text.
    jsonFiles(dataDir, [&](const fs::path& file, const std::string& text) {
        if (auto compact = MasterTextCache().Of(file.string(), text))
            MasterTables[file.stem().string()] = std::move(*compact);
        else
            skipped(file);
    });
    jsonFiles(dataDir / "user", [&](const fs::path& file, const std::string& text) {
        if (auto parsed = App::JsonUtils::Parse(text))
            Tables[file.stem().string()] = std::move(*parsed);
        else
            skipped(file);
    });
    Commerce.Seed(dataDir / "commerce");
    if (!Tables.count("Profile"))
        Tables["Profile"] = boost::json::object{{"Id", 0}, {"UserId", NumericUserId()}, {"Name", ""}};
    return unreadable;
}

int64_t GameAccount::NumericUserId() const {
    int64_t id = 0;
    auto r = std::from_chars(UserId.data(), UserId.data() + UserId.size(), id);
    return r.ec == std::errc() && r.ptr == UserId.data() + UserId.size() ? id : 0;
}

} // namespace game_server
