/*
 * Checks the file helpers on a real file system, each test in a temporary folder of its own.
 * Starting files are mostly made with plain streams through Put, so the setup does not depend on
 * the code being tested. The helpers report failure through a result that tests false, some also
 * filling in an error text.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"
#include "platform/Files.h"

using platform::Files;
namespace fs = std::filesystem;

namespace {
// The stream is a temporary that closes at the end of the statement, so the content is written
// before the caller goes on.
void Put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
// Counts hidden files and folders too, so a leftover temporary file would raise the number.
size_t EntriesIn(const fs::path& dir) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}
} // namespace

TEST(Files, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    TempDir dir;
    auto p = dir / "save";
    ASSERT_TRUE(Files::WriteAtomic(p, std::string_view("first version")));
    ASSERT_TRUE(Files::WriteAtomic(p, std::string_view("second"), nullptr, true));
    EXPECT_EQ(Files::ReadText(p), "second");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);

    // An empty file reads back as a present, empty vector, not as a failure.
    std::vector<uint8_t> empty;
    ASSERT_TRUE(Files::WriteAtomic(p, empty));
    EXPECT_EQ(Files::ReadAll(p), empty);
}

TEST(Files, FailedWriteKeepsOldContentAndSaysWhy) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(Files::WriteAtomic(dir / "missing" / "file", std::string_view("x"), &error));
    EXPECT_NE(error.find("missing"), std::string::npos);

    // The rename cannot replace a folder: the target stays, the temporary file is removed.
    fs::create_directories(dir / "target");
    Put(dir / "target" / "inside", "old");
    EXPECT_FALSE(Files::WriteAtomic(dir / "target", std::string_view("new"), &error));
    EXPECT_EQ(Files::ReadText(dir / "target" / "inside"), "old");
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(Files, ReadsReportMissingFiles) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(Files::ReadAll(dir / "none", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Files::ReadText(dir.Path())); // a folder is not a file
    EXPECT_FALSE(Files::IsFile(dir / "none"));
    EXPECT_FALSE(Files::Remove(dir / "none"));
}

TEST(Files, MoveAndCopyRespectExistingTargets) {
    TempDir dir;
    Put(dir / "a", "A");
    Put(dir / "b", "B");
    EXPECT_FALSE(Files::Move(dir / "a", dir / "b"));
    EXPECT_EQ(Files::ReadText(dir / "b"), "B");
    EXPECT_TRUE(Files::Move(dir / "a", dir / "c"));
    EXPECT_FALSE(Files::IsFile(dir / "a"));
    EXPECT_EQ(Files::ReadText(dir / "c"), "A");
    // The source was moved to "c" above, so there is nothing left to move.
    EXPECT_FALSE(Files::Move(dir / "a", dir / "d"));

    EXPECT_FALSE(Files::Copy(dir / "c", dir / "b", false));
    EXPECT_EQ(Files::ReadText(dir / "b"), "B");
    EXPECT_TRUE(Files::Copy(dir / "c", dir / "b", true));
    EXPECT_EQ(Files::ReadText(dir / "b"), "A");
    EXPECT_EQ(Files::ReadText(dir / "c"), "A");
}

TEST(Files, ListsFilesSortedWithoutFoldersOrInterruptedWrites) {
    TempDir dir;
    Put(dir / "b", "");
    Put(dir / "a", "");
    Put(dir / ".b.tmp~0123456789ab", "half"); // left by a write that never finished
    Put(dir / ".hidden", "");
    fs::create_directories(dir / "sub");
    auto names = Files::ListFiles(dir.Path());
    ASSERT_TRUE(names);
    // Hidden files are listed, and '.' sorts before the letters; of the files, only the one with
    // the temporary name is left out.
    EXPECT_EQ(*names, (std::vector<std::string>{".hidden", "a", "b"}));
    EXPECT_FALSE(Files::ListFiles(dir / "none"));
    EXPECT_TRUE(Files::CreateDirectories(dir / "x" / "y"));
    // "a" is a file, so no folder can be made below it.
    EXPECT_FALSE(Files::CreateDirectories(dir / "a" / "y"));
}
