#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "platform/Settings.h"
#include "support/LogCapture.h"

using platform::Settings;

namespace {
struct SettingsFixture : ::testing::Test {
    ~SettingsFixture() override {
        Settings::ClearOverrides();
        Settings::ClearFile();
        unsetenv("DUNGEON_TEST_ORDER");
    }
};
} // namespace

TEST_F(SettingsFixture, OverrideBeatsEnvironmentBeatsFile) {
    TempDir dir;
    std::ofstream(dir / "s.conf") << "# comment\n  test.order = from-file  \n";
    ASSERT_TRUE(Settings::LoadFile(dir / "s.conf"));
    EXPECT_EQ(Settings::Get("test.order"), "from-file");
    setenv("DUNGEON_TEST_ORDER", "from-env", 1);
    EXPECT_EQ(Settings::Get("test.order"), "from-env");
    Settings::SetOverride("test.order", "from-test");
    EXPECT_EQ(Settings::Get("test.order"), "from-test");
    Settings::ClearOverride("test.order");
    unsetenv("DUNGEON_TEST_ORDER");
    EXPECT_EQ(Settings::Get("test.order"), "from-file");
    Settings::ClearFile();
    EXPECT_FALSE(Settings::Get("test.order"));
}

TEST_F(SettingsFixture, BadLinesAreReportedWithoutTheirText) {
    TempDir dir;
    std::ofstream(dir / "s.conf") << "preferences.key=SecretValue123\nSecretWithoutName\n= SecretAlone\nempty.value=\n";
    LogCapture log;
    ASSERT_TRUE(Settings::LoadFile(dir / "s.conf"));
    EXPECT_EQ(Settings::Get("preferences.key"), "SecretValue123");
    EXPECT_EQ(Settings::Get("empty.value"), "");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_FALSE(log.Contains("Secret"));
    EXPECT_FALSE(Settings::LoadFile(dir / "none.conf"));
    EXPECT_EQ(Settings::Get("preferences.key"), "SecretValue123"); // a failed load keeps the old values
}

// A front end that switches the engine log off still sees the settings' problems through its
// own sink, and the log sees none of them meanwhile.
TEST_F(SettingsFixture, ProblemsGoToTheSinkWhenOneIsSet) {
    TempDir dir;
    std::ofstream(dir / "s.conf") << "no name here\n";
    std::vector<std::string> seen;
    Settings::SetProblemSink([&](std::string_view text) { seen.emplace_back(text); });
    LogCapture log;
    ASSERT_TRUE(Settings::LoadFile(dir / "s.conf"));
    EXPECT_FALSE(Settings::LoadFile(dir / "none.conf"));
    Settings::SetProblemSink(nullptr);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0].find("ignored line 1"), std::string::npos);
    EXPECT_NE(seen[1].find("cannot read the settings file"), std::string::npos);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Settings, EnvironmentNames) {
    EXPECT_EQ(Settings::EnvironmentName("api.check_salt"), "DUNGEON_API_CHECK_SALT");
    EXPECT_EQ(Settings::EnvironmentName("storage.persistent-dir"), "DUNGEON_STORAGE_PERSISTENT_DIR");
}

#include "platform/StoragePaths.h"

TEST_F(SettingsFixture, StorageFoldersComeFromSettingsOrTests) {
    using platform::StoragePaths;
    StoragePaths::SetPersistentDataPath({});
    Settings::SetOverride("storage.persistent_dir", "/tmp/from-setting");
    EXPECT_EQ(StoragePaths::PersistentDataPath(), "/tmp/from-setting");
    StoragePaths::SetPersistentDataPath("/tmp/from-test");
    EXPECT_EQ(StoragePaths::PersistentDataPath(), "/tmp/from-test");
    StoragePaths::SetPersistentDataPath({});
    Settings::ClearOverrides();
    EXPECT_NE(StoragePaths::PersistentDataPath(), "/tmp/from-setting");
    EXPECT_NE(StoragePaths::TemporaryCachePath(), StoragePaths::PersistentDataPath());
    EXPECT_FALSE(StoragePaths::AppDataPath().empty());
    StoragePaths::SetPersistentDataPath({});
}
