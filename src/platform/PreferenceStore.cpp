#include "platform/PreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "engine/Log.h"
#include "platform/Files.h"
#include "platform/Hex.h"
#include "platform/StoragePaths.h"

namespace platform {
namespace {

constexpr std::string_view kHeader = "DPREFS 1\n";
constexpr std::string_view kEnd = "#END ";

void Escape(std::string& out, std::string_view s) {
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out.push_back(c);
        }
    }
}

bool Unescape(std::string_view s, std::string& out) {
    out.clear();
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\t' || c == '\r') return false;
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        if (++i == s.size()) return false;
        switch (s[i]) {
        case '\\': out.push_back('\\'); break;
        case 't': out.push_back('\t'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        default: return false;
        }
    }
    return true;
}

uint64_t Check(std::string_view s) {
    uint64_t h = 14695981039346656037ull; // FNV-1a: detects cut-short and flipped records
    for (char c : s) {
        h ^= static_cast<uint8_t>(c);
        h *= 1099511628211ull;
    }
    return h;
}

std::string Hex16(uint64_t v) { return Hex::Encode(v, 16); }

std::unique_ptr<PreferenceStore>& DefaultSlot() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

} // namespace

std::string PreferenceStore::Serialize(const Map& values) {
    std::string out(kHeader);
    for (const auto& [k, v] : values) {
        Escape(out, k);
        out.push_back('\t');
        Escape(out, v);
        out.push_back('\n');
    }
    out += kEnd;
    out += std::to_string(values.size());
    out.push_back('\n');
    return out;
}

bool PreferenceStore::Parse(std::string_view text, Map& out) {
    if (text.substr(0, kHeader.size()) != kHeader) return false;
    size_t pos = kHeader.size();
    size_t lines = 0;
    std::string key, value;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) return false; // cut short
        std::string_view line = text.substr(pos, nl - pos);
        pos = nl + 1;
        size_t tab = line.find('\t');
        if (tab == std::string_view::npos && line.substr(0, kEnd.size()) == kEnd) {
            std::string_view digits = line.substr(kEnd.size());
            size_t count = 0;
            auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
            return ec == std::errc() && p == digits.data() + digits.size() && count == lines && pos == text.size();
        }
        if (tab == std::string_view::npos || !Unescape(line.substr(0, tab), key) ||
            !Unescape(line.substr(tab + 1), value))
            return false;
        out[key] = value;
        ++lines;
    }
    return false; // no end line
}

std::string PreferenceStore::JournalRecord(JournalOp op, std::string_view key, std::string_view value) {
    std::string line;
    line.reserve(key.size() + value.size() + 24);
    line.push_back(op == JournalOp::Set ? 'S' : op == JournalOp::Delete ? 'D' : 'C');
    line.push_back('\t');
    Escape(line, key);
    line.push_back('\t');
    Escape(line, value);
    const uint64_t check = Check(line);
    line.push_back('\t');
    line += Hex16(check);
    line.push_back('\n');
    return line;
}

bool PreferenceStore::ReplayJournal(std::string_view text, Map& values, bool& tornTail) {
    tornTail = false;
    size_t pos = 0;
    std::string key, value;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        const bool last = nl == std::string_view::npos || nl + 1 == text.size();
        if (nl == std::string_view::npos) {
            tornTail = true;
            return false;
        }
        std::string_view line = text.substr(pos, nl - pos);
        pos = nl + 1;
        size_t checkTab = line.rfind('\t');
        bool ok = checkTab != std::string_view::npos && line.size() - checkTab - 1 == 16 &&
                  Hex16(Check(line.substr(0, checkTab))) == line.substr(checkTab + 1);
        std::string_view body = ok ? line.substr(0, checkTab) : std::string_view();
        size_t t1 = ok ? body.find('\t') : std::string_view::npos;
        size_t t2 = t1 == std::string_view::npos ? t1 : body.find('\t', t1 + 1);
        ok = ok && t1 == 1 && t2 != std::string_view::npos && body.find('\t', t2 + 1) == std::string_view::npos &&
             Unescape(body.substr(t1 + 1, t2 - t1 - 1), key) && Unescape(body.substr(t2 + 1), value);
        if (!ok) {
            tornTail = last;
            return false;
        }
        switch (body[0]) {
        case 'S': values[key] = value; break;
        case 'D': values.erase(key); break;
        case 'C': values.clear(); break;
        default: tornTail = last; return false;
        }
    }
    return true;
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : m_file(std::move(file)) {
    if (m_file.empty()) return; // in memory
    m_journalPath = m_file;
    m_journalPath += ".journal";
    Load();
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
    return std::make_unique<PreferenceStore>(std::filesystem::path{});
}

PreferenceStore::~PreferenceStore() { CloseJournal(); }

PreferenceStore& PreferenceStore::Default() {
    auto& slot = DefaultSlot();
    if (!slot) slot = std::make_unique<PreferenceStore>(StoragePaths::PersistentDataPath() / DefaultFileName);
    return *slot;
}

void PreferenceStore::SetDefault(std::unique_ptr<PreferenceStore> store) { DefaultSlot() = std::move(store); }

void PreferenceStore::Load() {
    std::string error;
    if (Files::IsFile(m_file)) {
        auto text = Files::ReadText(m_file, &error);
        if (!text) {
            engine::Log::Error("PreferenceStore: cannot read the preferences: " + error);
            m_keepDamagedSnapshot = true;
        } else if (!Parse(*text, m_values)) {
            engine::Log::Error("PreferenceStore: the preference file is damaged; kept " +
                               std::to_string(m_values.size()) + " sound entries, the file is saved as " +
                               m_file.filename().string() + ".corrupt");
            m_keepDamagedSnapshot = true;
        }
    }
    std::optional<std::string> journal;
    if (Files::IsFile(m_journalPath)) {
        journal = Files::ReadText(m_journalPath, &error);
        bool torn = false;
        if (!journal) {
            engine::Log::Error("PreferenceStore: cannot read the preference journal: " + error);
            m_keepDamagedJournal = true;
        } else if (!ReplayJournal(*journal, m_values, torn)) {
            if (torn) {
                engine::Log::Warning("PreferenceStore: dropped a change that was cut short by an interruption");
            } else {
                engine::Log::Error("PreferenceStore: the preference journal is damaged; the file is saved as " +
                                   m_journalPath.filename().string() + ".corrupt");
                m_keepDamagedJournal = true;
            }
        }
    }
    // Fold the journal into a fresh snapshot so that new records never follow a bad one, and
    // keep any damaged file aside before anything replaces it.
    if (m_keepDamagedSnapshot || m_keepDamagedJournal || (journal && !journal->empty())) Compact(false);
}

bool PreferenceStore::KeepDamaged(const std::filesystem::path& path) {
    if (!Files::IsFile(path)) return true;
    auto copy = path;
    copy += ".corrupt";
    std::string error;
    if (Files::Copy(path, copy, true, &error)) return true;
    engine::Log::Error("PreferenceStore: cannot keep the damaged file: " + error);
    return false;
}

bool PreferenceStore::OpenJournal() {
    if (m_journalFd >= 0) return true;
    m_journalFd = ::open(m_journalPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (m_journalFd < 0) return false;
    struct stat st {};
    m_journalSize = ::fstat(m_journalFd, &st) == 0 ? static_cast<size_t>(st.st_size) : 0;
    return true;
}

void PreferenceStore::CloseJournal() {
    if (m_journalFd >= 0) ::close(m_journalFd);
    m_journalFd = -1;
}

bool PreferenceStore::Compact(bool durable) {
    if (m_file.empty()) return true;
    std::string error;
    // Never replace the only copy of damaged data.
    if (m_keepDamagedSnapshot) {
        if (!KeepDamaged(m_file)) return m_dirty = true, false;
        m_keepDamagedSnapshot = false;
    }
    if (m_keepDamagedJournal) {
        if (!KeepDamaged(m_journalPath)) return m_dirty = true, false;
        m_keepDamagedJournal = false;
    }
    if (!Files::CreateDirectories(m_file.parent_path(), &error) ||
        !Files::WriteAtomic(m_file, Serialize(m_values), &error, durable)) {
        engine::Log::Error("PreferenceStore: cannot write the preferences: " + error);
        return m_dirty = true, false;
    }
    // The snapshot now holds every change; replaying an old journal over it would change nothing,
    // so a crash before this truncation is harmless.
    if (!OpenJournal() || ::ftruncate(m_journalFd, 0) != 0 || (durable && ::fsync(m_journalFd) != 0)) {
        engine::Log::Error(std::string("PreferenceStore: cannot empty the preference journal: ") +
                           std::strerror(errno));
        CloseJournal();
        return m_dirty = true, false;
    }
    m_journalSize = 0;
    m_dirty = false;
    return true;
}

void PreferenceStore::Append(JournalOp op, std::string_view key, std::string_view value) {
    if (m_file.empty()) return;
    if (m_dirty || !OpenJournal()) {
        Compact(false);
        return;
    }
    const std::string record = JournalRecord(op, key, value);
    const char* p = record.data();
    size_t left = record.size();
    while (left > 0) {
        ssize_t n = ::write(m_journalFd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (left != 0) {
        // Cut the partial record off again, then try to write everything as a snapshot.
        engine::Log::Error(std::string("PreferenceStore: cannot write a preference change: ") + std::strerror(errno));
        if (::ftruncate(m_journalFd, static_cast<off_t>(m_journalSize)) != 0) CloseJournal();
        Compact(false);
        return;
    }
    m_journalSize += record.size();
    if (m_journalSize > CompactJournalBytes) Compact(false);
}

const std::string* PreferenceStore::Find(std::string_view key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

std::optional<std::string> PreferenceStore::GetString(std::string_view key) const {
    if (const std::string* v = Find(key)) return *v;
    return std::nullopt;
}

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        m_values.emplace(std::string(key), std::string(value));
    } else {
        if (it->second == value && !m_dirty) return;
        it->second.assign(value);
    }
    Append(JournalOp::Set, key, value);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = m_values.find(key);
    if (it == m_values.end()) return;
    m_values.erase(it);
    Append(JournalOp::Delete, key, {});
}

void PreferenceStore::DeleteAll() {
    m_values.clear();
    Append(JournalOp::Clear, {}, {});
}

bool PreferenceStore::Save() { return Compact(true); }

} // namespace platform
