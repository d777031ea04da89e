/*
 * Checks the on-disk cache of master data: where its files lie, that text survives a save and a
 * load, and what a missing, empty, oversized or blocked file leads to. The fixture gives each test
 * its own randomly named root under the temp directory and deletes it afterwards, so tests share
 * no files. Failures are provoked through the operating system itself, by a file size limit or a
 * file in the folder's place, and observed through return values and captured log lines.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/LogCapture.h"
#include "app/storage/LocalFileSystem.h"
#include "platform/StoragePaths.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/SecureRandom.h"

namespace {

class LocalFileSystemTest : public ::testing::Test {
protected:
    LocalFileSystemTest()
        : m_root(std::filesystem::temp_directory_path() / ("lfs-test-" + platform::SecureRandom::NewUuid())),
          m_files(m_root) {}
    ~LocalFileSystemTest() override {
        // The error_code overload reports failure without a filesystem exception; one escaping a
        // destructor would end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

    // Reads the raw bytes without going through LoadLocalMasterData, so a save is checked
    // independently of the load. A file that cannot be opened gives an empty string.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    // Must stay declared before m_files: members are initialised in declaration order, and m_files
    // is built from this path.
    std::filesystem::path m_root;
    App::LocalFileSystem m_files;
};

// Makes writes beyond a size fail (as a full disk would) while the object lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // The default action of SIGXFSZ kills the process; with the signal ignored, the oversized
        // write returns an error instead.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit drops. The hard limit keeps its value, so the destructor can raise
        // the soft one again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back first, so the old signal handler is never active while the small
        // limit still holds.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

} // namespace

TEST_F(LocalFileSystemTest, FolderAndFileAreNamedByDigests) {
    EXPECT_EQ(m_files.GetLocalMasterDataDirectoryPath(), m_root / platform::Md5::Hex("Master"));
    EXPECT_EQ(m_files.GetLocalMasterDataFileFullPath("Units"),
              m_root / platform::Md5::Hex("Master") / platform::Md5::Hex("Units"));
    // A name with a slash is hashed with three underscores in its place.
    EXPECT_EQ(m_files.GetLocalMasterDataFileFullPath("a/b/c").filename(), platform::Md5::Hex("a___b___c"));
    EXPECT_EQ(App::LocalFileSystem::FileNameOf("OldVersionList"), platform::Md5::Hex("OldVersionList"));
}

TEST_F(LocalFileSystemTest, DefaultFolderIsThePersistentDataFolder) {
    platform::StoragePaths::SetPersistentDataPath(m_root / "persistent");
    App::LocalFileSystem files;
    EXPECT_EQ(files.GetLocalMasterDataDirectoryPath(), m_root / "persistent" / platform::Md5::Hex("Master"));
    // The path is static state that outlives this test. The check above is an EXPECT, so this line
    // runs even when it fails.
    platform::StoragePaths::SetPersistentDataPath({});
}

TEST_F(LocalFileSystemTest, SaveCreatesTheFolderAndLoadReadsTheBytesBack) {
    EXPECT_FALSE(std::filesystem::exists(m_files.GetLocalMasterDataDirectoryPath()));
    LogCapture log;
    EXPECT_EQ(m_files.LoadLocalMasterData("Units"), "") << "a missing folder reads as empty";
    EXPECT_TRUE(log.Lines().empty()) << "a first launch is not an error";

    const std::string text = "[{\"Name\":\"トブル\"}]";
    ASSERT_TRUE(m_files.SaveLocalMasterData(text, "Units"));
    EXPECT_EQ(Read(m_files.GetLocalMasterDataFileFullPath("Units")), text);
    EXPECT_EQ(m_files.LoadLocalMasterData("Units"), text);
    EXPECT_EQ(m_files.LoadLocalMasterData("Weapons"), "");

    // The second text is shorter than the first, so leftover bytes of the old content would show
    // up here.
    ASSERT_TRUE(m_files.SaveLocalMasterData("[]", "Units"));
    EXPECT_EQ(m_files.LoadLocalMasterData("Units"), "[]");
    // No temporary files are left next to the cache files.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_files.GetLocalMasterDataDirectoryPath())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1u);
}

TEST_F(LocalFileSystemTest, EmptyFileReadsAsMissingWithAWarning) {
    ASSERT_TRUE(m_files.SaveLocalMasterData("", "Units"));
    LogCapture log;
    EXPECT_EQ(m_files.LoadLocalMasterData("Units"), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(LocalFileSystemTest, FailedSaveKeepsTheOldFile) {
    const std::string old = "[{\"Id\":1}]";
    ASSERT_TRUE(m_files.SaveLocalMasterData(old, "Units"));
    // 65536 bytes against a limit of 4096: the write can begin but not finish.
    const std::string big(64 * 1024, 'x');
    LogCapture log;
    {
        FileSizeLimit limit(4096);
        EXPECT_FALSE(m_files.SaveLocalMasterData(big, "Units"));
    }
    EXPECT_EQ(m_files.LoadLocalMasterData("Units"), old);
    EXPECT_TRUE(log.Contains("Units"));
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(LocalFileSystemTest, UnwritableFolderIsReportedNotThrown) {
    std::filesystem::create_directories(m_root);
    // A regular file at this path blocks creating the folder even for root, whom permission bits
    // would not stop.
    std::ofstream(m_files.GetLocalMasterDataDirectoryPath()) << "a file where the folder should be";
    LogCapture log;
    EXPECT_FALSE(m_files.SaveLocalMasterData("[]", "Units"));
    EXPECT_EQ(m_files.LoadLocalMasterData("Units"), "");
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
}
