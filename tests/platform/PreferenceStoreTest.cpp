#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"
#include "platform/Files.h"
#include "platform/PreferenceStore.h"
#include "support/LogCapture.h"

using platform::PreferenceStore;

TEST(PreferenceStore, EveryChangeIsOnDiskWithoutSave) {
    TempDir dir;
    auto file = dir / "prefs";
    PreferenceStore writer(file);
    writer.SetString("TORVA_USER_ID", "12345");
    writer.SetString("gone", "x");
    writer.DeleteKey("gone");
    // A second store opened on the same file sees what a crash right now would leave.
    PreferenceStore afterCrash(file);
    EXPECT_EQ(afterCrash.GetString("TORVA_USER_ID"), "12345");
    EXPECT_FALSE(afterCrash.HasKey("gone"));
    EXPECT_TRUE(writer.Save());
    writer.DeleteAll();
    EXPECT_EQ(PreferenceStore(file).Count(), 0u);
}

TEST(PreferenceStore, KeepsAnyTextExactly) {
    TempDir dir;
    const std::string tricky[] = {
        "", "tab\there", "line\nbreak\r\n", "back\\slash\\t", std::string("nul\0byte", 8), "日本語", "#END 0"};
    {
        PreferenceStore s(dir / "prefs");
        for (size_t i = 0; i < std::size(tricky); ++i) s.SetString(tricky[i], tricky[(i + 1) % std::size(tricky)]);
    }
    PreferenceStore back(dir / "prefs");
    ASSERT_EQ(back.Count(), std::size(tricky));
    for (size_t i = 0; i < std::size(tricky); ++i)
        EXPECT_EQ(back.GetString(tricky[i]), tricky[(i + 1) % std::size(tricky)]);
}

// Damaged files: the sound entries before the damage are kept, the file is preserved aside,
// and nothing crashes.
TEST(PreferenceStore, DamagedFilesAreSalvagedAndKeptAside) {
    PreferenceStore::Map good{{"a", "1"}, {"b", "2"}, {"c", "3"}};
    const std::string text = PreferenceStore::Serialize(good);
    std::vector<std::string> damaged;
    for (size_t cut = 0; cut < text.size(); ++cut) damaged.push_back(text.substr(0, cut));
    for (size_t i = 0; i < text.size(); ++i) {
        std::string flipped = text;
        flipped[i] = static_cast<char>(flipped[i] ^ 0x10);
        damaged.push_back(flipped);
    }
    damaged.push_back(std::string(300, '\xff'));
    for (const auto& bad : damaged) {
        TempDir dir;
        auto file = dir / "prefs";
        platform::Files::WriteAtomic(file, std::string_view(bad));
        LogCapture log;
        PreferenceStore s(file);
        PreferenceStore::Map parsed;
        bool sound = PreferenceStore::Parse(bad, parsed);
        EXPECT_LE(s.Count(), 4u);
        if (sound) continue; // a flip that still reads as a valid file (for instance in a value)
        EXPECT_TRUE(log.Contains("damaged")) << bad;
        s.SetString("new", "value");
        EXPECT_EQ(platform::Files::ReadText(dir / "prefs.corrupt"), bad);
        EXPECT_EQ(PreferenceStore(file).GetString("new"), "value");
    }
}

TEST(PreferenceStore, ParseNeedsHeaderAndMatchingCount) {
    PreferenceStore::Map m;
    EXPECT_TRUE(PreferenceStore::Parse("DPREFS 1\na\t1\n#END 1\n", m));
    EXPECT_EQ(m.at("a"), "1");
    for (const char* bad : {"", "DPREFS 1\n", "DPREFS 1\n#END 1\n", "DPREFS 2\n#END 0\n", "DPREFS 1\na\t1\n#END 1\nx",
                            "DPREFS 1\na\\q\t1\n#END 1\n", "DPREFS 1\nnotab\n#END 1\n", "DPREFS 1\n#END -1\n"}) {
        PreferenceStore::Map out;
        EXPECT_FALSE(PreferenceStore::Parse(bad, out)) << bad;
    }
}

TEST(PreferenceStore, FailedWritesKeepValuesAndRetry) {
    TempDir dir;
    std::ofstream(dir / "blocker") << "";
    LogCapture log;
    PreferenceStore s(dir / "blocker" / "prefs"); // its folder cannot be created
    s.SetString("k", "v");
    EXPECT_TRUE(s.Dirty());
    EXPECT_EQ(s.GetString("k"), "v");
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(log.Contains("cannot write the preferences"));
}

namespace {
using Op = PreferenceStore::JournalOp;
std::string TwoRecordJournal() {
    return PreferenceStore::JournalRecord(Op::Set, "a", "1") + PreferenceStore::JournalRecord(Op::Set, "b", "2");
}
} // namespace

TEST(PreferenceStore, JournalRecordsReplayInOrder) {
    PreferenceStore::Map m{{"old", "x"}, {"keep", "y"}};
    std::string j =
        PreferenceStore::JournalRecord(Op::Set, "a", "1") + PreferenceStore::JournalRecord(Op::Delete, "old", "") +
        PreferenceStore::JournalRecord(Op::Clear, "", "") + PreferenceStore::JournalRecord(Op::Set, "k\tey", "v\nal");
    bool torn = true;
    ASSERT_TRUE(PreferenceStore::ReplayJournal(j, m, torn));
    EXPECT_FALSE(torn);
    EXPECT_EQ(m, (PreferenceStore::Map{{"k\tey", "v\nal"}}));
    // A crash after the snapshot was replaced but before the journal was emptied replays the
    // whole journal over the new snapshot: the result must not change.
    PreferenceStore::Map again = m;
    ASSERT_TRUE(PreferenceStore::ReplayJournal(j, again, torn));
    EXPECT_EQ(again, m);
}

// Every cut and every flipped byte of the journal: the sound records before the damage apply,
// nothing half-written is read, and a cut (unlike a flip in the middle) is not called damage.
TEST(PreferenceStore, DamagedJournalsApplyOnlySoundRecords) {
    const std::string j = TwoRecordJournal();
    const size_t firstEnd = PreferenceStore::JournalRecord(Op::Set, "a", "1").size();
    std::vector<std::pair<std::string, bool>> cases; // text, is a cut
    for (size_t cut = 1; cut < j.size(); ++cut) cases.push_back({j.substr(0, cut), true});
    for (size_t i = 0; i < j.size(); ++i) {
        std::string f = j;
        f[i] = static_cast<char>(f[i] ^ 0x04);
        cases.push_back({f, false});
    }
    for (const auto& [text, isCut] : cases) {
        PreferenceStore::Map m;
        bool torn = false;
        bool ok = PreferenceStore::ReplayJournal(text, m, torn);
        if (isCut && text.size() == firstEnd) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(m, (PreferenceStore::Map{{"a", "1"}}));
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_FALSE(m.count("b")) << text;
        if (m.count("a")) {
            EXPECT_EQ(m.at("a"), "1");
        }
        if (isCut) {
            EXPECT_TRUE(torn) << text;
        }
    }
}

TEST(PreferenceStore, OpeningFoldsTheJournalAndKeepsDamageAside) {
    TempDir dir;
    auto file = dir / "prefs";
    auto journal = dir / "prefs.journal";
    const std::string j = TwoRecordJournal();
    {
        // Cut short by a crash: only the warning, no damaged copy.
        platform::Files::WriteAtomic(journal, std::string_view(j.substr(0, j.size() - 3)));
        LogCapture log;
        PreferenceStore s(file);
        EXPECT_EQ(s.GetString("a"), "1");
        EXPECT_FALSE(s.HasKey("b"));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
        EXPECT_FALSE(platform::Files::IsFile(dir / "prefs.journal.corrupt"));
        EXPECT_EQ(platform::Files::ReadText(journal), ""); // folded into the snapshot
        s.SetString("c", "3");
    }
    EXPECT_EQ(PreferenceStore(file).GetString("c"), "3");
    {
        std::string flipped = j;
        flipped[2] = 'X'; // the first record's key
        platform::Files::WriteAtomic(journal, std::string_view(flipped));
        LogCapture log;
        PreferenceStore s(file);
        EXPECT_TRUE(log.Contains("journal is damaged"));
        EXPECT_EQ(platform::Files::ReadText(dir / "prefs.journal.corrupt"), flipped);
        EXPECT_EQ(s.GetString("c"), "3");
        EXPECT_FALSE(s.HasKey("b"));
    }
}

TEST(PreferenceStore, JournalStaysSmall) {
    TempDir dir;
    PreferenceStore s(dir / "prefs");
    for (int i = 0; i < 5000; ++i) s.SetString("volume", std::to_string(i));
    EXPECT_LT(std::filesystem::file_size(s.JournalPath()), 260u * 1024);
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(std::filesystem::file_size(s.JournalPath()), 0u);
    EXPECT_EQ(PreferenceStore(dir / "prefs").GetString("volume"), "4999");
}

TEST(PreferenceStore, InMemoryStoreWritesNothing) {
    TempDir dir;
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path()); // where an empty path's files would land
    {
        auto store = PreferenceStore::InMemory();
        store->SetString("k", "v");
        store->SetString("gone", "x");
        store->DeleteKey("gone");
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(store->GetString("k"), "v");
        EXPECT_EQ(store->Count(), 1u);
        EXPECT_FALSE(store->Dirty());
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    std::filesystem::current_path(cwd);
}
