#include <gtest/gtest.h>

#include <boost/describe/class.hpp>
#include <fstream>

#include "app/storage/AesEncryptor.h"
#include "app/storage/File.h"
#include "app/storage/IOUtil.h"
#include "platform/Files.h"
#include "platform/StoragePaths.h"
#include "support/TempDir.h"
#include "support/LogCapture.h"

namespace storage_test {
struct RunRecord {
    int Floor = 0;
    std::string Name;
    std::vector<int> Drops;
};
BOOST_DESCRIBE_STRUCT(RunRecord, (), (Floor, Name, Drops))
} // namespace storage_test

using storage_test::RunRecord;

namespace {

struct Persistent : ::testing::Test {
    TempDir dir;
    TempDir appData;
    Persistent() {
        platform::StoragePaths::SetPersistentDataPath(dir.Path());
        platform::StoragePaths::SetAppDataPath(appData.Path());
    }
    ~Persistent() override {
        platform::StoragePaths::SetPersistentDataPath({});
        platform::StoragePaths::SetAppDataPath({});
    }
    size_t SaveGameLines(const LogCapture& log) {
        size_t n = 0;
        for (const auto& l : log.Lines())
            n += l.text.rfind("[savegame] ", 0) == 0 && l.level == engine::LogLevel::Error;
        return n;
    }
};

const char* kPath = "InterruptData/InterruptData";

} // namespace

TEST_F(Persistent, EncryptedFilesArePaddedAesBlocks) {
    struct Case {
        size_t n, fileSize;
    } cases[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {1000, 1008}};
    for (const auto& c : cases) {
        std::vector<uint8_t> data(c.n, 0x5a);
        ASSERT_TRUE(IOUtil::SaveToPersistentStorage(data, kPath, true, true));
        EXPECT_EQ(std::filesystem::file_size(dir / kPath), c.fileSize) << c.n;
        auto back = IOUtil::LoadBytesFromPersistentStorage(kPath, true, true);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, data);
    }
    // The file is exactly the AES-128-CBC ciphertext, no header.
    auto raw = platform::Files::ReadAll(dir / kPath);
    EXPECT_EQ(AesEncryptor::Decrypt(*raw), std::vector<uint8_t>(1000, 0x5a));
}

// One byte that is not UTF-8 in a text field must not cost the whole saved record: the writer
// stores it as U+FFFD and the file reads back.
TEST_F(Persistent, ASavedRecordWithBytesThatAreNotUtf8ReadsBack) {
    RunRecord saved{12, std::string("Hero \xFF\xE3\x81\x82 cut \xE3\x81"), {3, 4}};
    LogCapture log;
    ASSERT_TRUE(IOUtil::SerializeJsonObjectToPersistentStorage(saved, kPath));
    EXPECT_TRUE(log.Contains("not UTF-8 written as U+FFFD"));
    auto back = IOUtil::LoadJsonObjectFromPersistentStorage<RunRecord>(kPath, true);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Floor, 12);
    EXPECT_EQ(back->Drops, (std::vector<int>{3, 4}));
    EXPECT_EQ(back->Name, "Hero \xEF\xBF\xBD\xE3\x81\x82 cut \xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(SaveGameLines(log), 0u);
}

TEST_F(Persistent, OverwriteFalseKeepsTheExistingFile) {
    ASSERT_TRUE(IOUtil::SaveToPersistentStorage(std::string_view("first"), "a/b", false, true));
    LogCapture log;
    EXPECT_FALSE(IOUtil::SaveToPersistentStorage(std::string_view("second"), "a/b", false, false));
    EXPECT_EQ(IOUtil::LoadFromPersistentStorage("a/b", false, true), "first");
    EXPECT_EQ(SaveGameLines(log), 1u);
}

TEST_F(Persistent, RefusesNamesOutsideTheFolder) {
    LogCapture log;
    for (const char* bad : {"../escape", "/etc/passwd", "a/../../b", ""}) {
        EXPECT_FALSE(IOUtil::SaveToPersistentStorage(std::string_view("x"), bad, false, true)) << bad;
        EXPECT_FALSE(IOUtil::LoadFromPersistentStorage(bad, false, false)) << bad;
        EXPECT_FALSE(IOUtil::FileExistsInPersistentStorage(bad));
        EXPECT_FALSE(IOUtil::DeleteFileFromPersistentStorage(bad));
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path().parent_path() / "escape"));
}

// Every damaged form of the unfinished-run file is refused: no crash, a "[savegame] " line,
// nothing read.
TEST_F(Persistent, DamagedSaveFilesAreRefusedCleanly) {
    RunRecord rec{12, "run", {1, 2, 3}};
    ASSERT_TRUE(IOUtil::SerializeJsonObjectToPersistentStorage(rec, kPath));
    const auto good = *platform::Files::ReadAll(dir / kPath);
    auto loaded = IOUtil::LoadJsonObjectFromPersistentStorage<RunRecord>(kPath, true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Floor, 12);

    std::vector<std::vector<uint8_t>> damaged{{}};
    for (size_t cut = 1; cut < good.size(); ++cut)
        damaged.emplace_back(good.begin(), good.begin() + static_cast<long>(cut));
    for (size_t i = 0; i < good.size(); ++i) { // one flipped bit in every byte, every bit position in turn
        auto f = good;
        f[i] = static_cast<uint8_t>(f[i] ^ (1u << (i % 8)));
        damaged.push_back(f);
    }
    for (const auto& bytes : damaged) {
        ASSERT_TRUE(platform::Files::WriteAtomic(dir / kPath, bytes));
        LogCapture log;
        auto r = IOUtil::LoadJsonObjectFromPersistentStorage<RunRecord>(kPath, true);
        EXPECT_FALSE(r) << "damaged file of " << bytes.size() << " bytes was read";
        EXPECT_EQ(SaveGameLines(log), 1u);
    }
    // A missing file: one line as well, and none when logging is off.
    ASSERT_TRUE(IOUtil::DeleteFileFromPersistentStorage(kPath));
    LogCapture log;
    EXPECT_FALSE(IOUtil::LoadFromPersistentStorage(kPath, true, true));
    EXPECT_FALSE(IOUtil::LoadFromPersistentStorage(kPath, true, false));
    EXPECT_EQ(SaveGameLines(log), 1u);
}

TEST_F(Persistent, FileOperations) {
    ASSERT_TRUE(IOUtil::SaveToPersistentStorage(std::string_view("1"), "UserData", false, true));
    ASSERT_TRUE(IOUtil::SaveToPersistentStorage(std::string_view("2"), "sub/b", false, true));
    ASSERT_TRUE(IOUtil::SaveToPersistentStorage(std::string_view("3"), "sub/a", false, true));
    EXPECT_TRUE(IOUtil::FileExistsInPersistentStorage("sub/a"));
    EXPECT_EQ(IOUtil::GetFilesInDirectoryFromPersistentStorage("sub"), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(IOUtil::GetFilesInDirectoryFromPersistentStorage("none"));
    EXPECT_FALSE(IOUtil::RenameFileInPersistentStorage("sub/a", "sub/b"));
    EXPECT_TRUE(IOUtil::RenameFileInPersistentStorage("sub/a", "sub/c"));
    EXPECT_EQ(IOUtil::LoadFromPersistentStorage("sub/c", false, true), "3");
    EXPECT_TRUE(IOUtil::DeleteFileFromPersistentStorage("UserData"));
    EXPECT_FALSE(IOUtil::DeleteFileFromPersistentStorage("UserData"));

    LogCapture log;
    EXPECT_FALSE(IOUtil::AppendTextToPersistentStorage("x", "sub/c"));
    EXPECT_TRUE(log.Contains("Encryption not implemented for this function."));
    EXPECT_EQ(IOUtil::LoadFromPersistentStorage("sub/c", false, true), "3");
}

TEST_F(Persistent, EditorDataPath) {
    EXPECT_TRUE(IOUtil::SaveToEditorDataPath(R"({"Floor":3,"Name":"n"})", "cfg/run.json", false, true));
    EXPECT_TRUE(IOUtil::FileExistsInEditorDataPath("cfg/run.json"));
    auto rec = IOUtil::DeserializeJsonObjectFromEditorDataPath<RunRecord>("cfg/run.json");
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->Floor, 3);
    EXPECT_TRUE(IOUtil::CopyFileInEditorDataPath("cfg/run.json", "copy/run.json", false));
    EXPECT_FALSE(IOUtil::CopyFileInEditorDataPath("cfg/run.json", "copy/run.json", false));
    EXPECT_TRUE(IOUtil::SaveToEditorDataPath("secret", "enc", true, true));
    EXPECT_EQ(IOUtil::LoadFromEditorDataPath("enc", true), "secret");
    LogCapture log;
    EXPECT_FALSE(IOUtil::LoadFromEditorDataPath("none", false));
    EXPECT_TRUE(log.Contains("Cannot load 'none' from editor data path: "));
    EXPECT_FALSE(platform::Files::IsFile(dir / "enc")); // not the persistent folder
}

TEST_F(Persistent, SerializeFailureIsReported) {
    std::ofstream(dir / "blocker") << "";
    LogCapture log;
    EXPECT_FALSE(IOUtil::SerializeJsonObjectToPersistentStorage(RunRecord{}, "blocker/file"));
    EXPECT_TRUE(log.Contains("Cannot serialize data object 'blocker/file' into persistent storage."));
    EXPECT_TRUE(log.Contains("[savegame] "));
}

TEST(IOUtilTexture, RecordsShape) {
    auto m = IOUtil::RawTextureMetaData::FromTexture(64, 32, 4, 3);
    EXPECT_TRUE(m.Mipmap);
    auto t = m.getTexture2D();
    EXPECT_EQ(t.Width, 64);
    EXPECT_EQ(t.Height, 32);
    EXPECT_FALSE(IOUtil::RawTextureMetaData::FromTexture(1, 1, 0, 1).Mipmap);
}

TEST(QvFile, ReadsAndAtomicWrites) {
    TempDir dir;
    EXPECT_FALSE(Qv::File::readFile(dir / "none"));
    EXPECT_FALSE(Qv::File::readTextFile(dir / "none"));
    EXPECT_TRUE(Qv::File::writeTextFile(dir / "t", "text"));
    EXPECT_EQ(Qv::File::readTextFile(dir / "t"), "text");
    EXPECT_TRUE(Qv::File::writeFile(dir / "b", {1, 2}));
    EXPECT_EQ(Qv::File::readFile(dir / "b"), (std::vector<uint8_t>{1, 2}));
    LogCapture log;
    EXPECT_FALSE(Qv::File::writeFile(dir / "no" / "b", {1}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}
