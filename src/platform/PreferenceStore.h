#pragma once
#include <cstddef>
#include <functional>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

// The platform's key-value preference store: text values under text keys, held in memory and
// kept in a snapshot file plus a change journal beside it ("<file>.journal").
// Every change is written through at once as one self-checking journal record (one append),
// so what was set survives a crash of the app right after. The snapshot is only ever replaced
// whole (temporary file, then rename): when the store opens with a non-empty journal, when the
// journal grows large, and on `Save`, which also flushes both to the device and empties the
// journal. A record cut short by a crash fails its check and is ignored, so no half-written
// change is ever read. A damaged snapshot or journal is read as far as it is sound, logged,
// and kept aside as "<name>.corrupt" before it is next replaced.
class PreferenceStore {
public:
    static constexpr const char* DefaultFileName = "preferences.dat";

    explicit PreferenceStore(std::filesystem::path file);
    // A store that holds its values in memory only and writes nothing (tests and fuzzing).
    static std::unique_ptr<PreferenceStore> InMemory();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The app's store: DefaultFileName in the persistent data folder, opened on first use.
    static PreferenceStore& Default();
    // Tests replace the app's store; nullptr goes back to the default file.
    static void SetDefault(std::unique_ptr<PreferenceStore> store);

    // Nothing when the key is absent.
    std::optional<std::string> GetString(std::string_view key) const;
    // The stored text, or nullptr; valid until the next change.
    const std::string* Find(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Replaces the snapshot, flushes it to the device and empties the journal; false (and a log
    // line) when it failed.
    bool Save();

    size_t Count() const { return m_values.size(); }
    // Empty for a store in memory.
    const std::filesystem::path& FilePath() const { return m_file; }
    // The last write failed; the values are still held and go out whole with the next write.
    bool Dirty() const { return m_dirty; }

    // The file format, exposed for tests: parses into `out`, true when the text was sound.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;
    static bool Parse(std::string_view text, Map& out);
    static std::string Serialize(const Map& values);
    // Journal records, one line each with its own check value.
    enum class JournalOp { Set, Delete, Clear };
    static std::string JournalRecord(JournalOp op, std::string_view key, std::string_view value);
    // Applies the sound records in order; false when a record failed its check. `tornTail`
    // tells whether the bad record was the last line (a write cut short) rather than damage.
    static bool ReplayJournal(std::string_view text, Map& values, bool& tornTail);

    const std::filesystem::path& JournalPath() const { return m_journalPath; }

private:
    static constexpr size_t CompactJournalBytes = 256 * 1024;

    void Load();
    bool Compact(bool durable);
    void Append(JournalOp op, std::string_view key, std::string_view value);
    bool OpenJournal();
    void CloseJournal();
    bool KeepDamaged(const std::filesystem::path& path);

    std::filesystem::path m_file;
    std::filesystem::path m_journalPath;
    Map m_values;
    int m_journalFd = -1;
    size_t m_journalSize = 0;
    bool m_dirty = false;
    bool m_keepDamagedSnapshot = false;
    bool m_keepDamagedJournal = false;
};

} // namespace platform
