/*
 * Checks log formatting, the joining of paths below a root, and text resources loaded from a
 * directory. The resource test depends on the path rule: a refused path yields no text and leaves
 * a log line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SafePath.h"
#include "support/LogCapture.h"

using namespace engine;

TEST(LogTest, LevelsColourTagsAndSwitchOff) {
    LogCapture capture;
    Log::Info("plain");
    Log::Warning("careful");
    Log::Error("broken");
    Log::Colored("debug line", "yellow");
    Log::Tagged(LogTag::NETWORK, "sent");
    Log::Tagged(LogTag::ASSETBUNDLE, "loaded");
    Log::Tagged(LogTag::SCENE, "switched");
    // Three plain levels, one coloured line and three tagged ones; the last four count as neither
    // warning nor error.
    ASSERT_EQ(capture.Lines().size(), 7u);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_EQ(capture.Lines()[3].text, "<color=yellow>debug line</color>");
    EXPECT_EQ(capture.Lines()[4].text, "[NETWORK] sent");
    EXPECT_EQ(capture.Lines()[5].text, "[ASSETBUNDLE] loaded");
    EXPECT_EQ(capture.Lines()[6].text, "[SCENE] switched");
    Log::SetEnabled(false);
    Log::Error("silent");
    EXPECT_EQ(capture.Lines().size(), 7u);
}

TEST(SafePathTest, RefusesPathsThatLeaveTheRoot) {
    const std::filesystem::path root = "/data/root";
    struct Case {
        const char* input;
        bool accepted;
    } cases[] = {
        {"RoomLayouts/Layout007_1", true},
        {"a/./b", true},
        {"../etc/passwd", false},
        {"a/../../b", false},
        {"/etc/passwd", false},
        {"", false},
        {"a\\..\\b", false},
    };
    for (const auto& c : cases) {
        auto joined = JoinConfined(root, c.input);
        EXPECT_EQ(joined.has_value(), c.accepted) << c.input;
        // rfind from position 0 can match only at the very start, so this tests for the root as a
        // prefix.
        if (joined) {
            EXPECT_EQ(joined->string().rfind("/data/root/", 0), 0u) << c.input;
        }
    }
    // The explicit length keeps the zero byte in the view; built from the bare literal it would
    // end after "a" and be an ordinary name.
    EXPECT_FALSE(JoinConfined(root, std::string_view("a\0b", 3)));
}

TEST(ResourcesTest, LoadsByPathWithoutExtensionAndListsInOrder) {
    auto dir = std::filesystem::temp_directory_path() / "engine_resources_test";
    // Clears what an interrupted earlier run may have left, which would otherwise show up in the
    // listing.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "DungeonMoods");
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // loaded.
    std::ofstream(dir / "DungeonMoods" / "MoodNormal.json") << "{\"a\":1}";
    std::ofstream(dir / "DungeonMoods" / "MoodFrenzy.json") << "{\"a\":2}";
    // The root is shared by the whole process, so it is saved here and put back at the end.
    auto previous = Resources::Root();
    Resources::SetRoot(dir);
    LogCapture capture;
    EXPECT_EQ(Resources::LoadText("DungeonMoods/MoodNormal").value_or(""), "{\"a\":1}");
    // MoodNormal was written first; the listing is by name, without extensions.
    EXPECT_EQ(Resources::List("DungeonMoods"),
              (std::vector<std::string>{"DungeonMoods/MoodFrenzy", "DungeonMoods/MoodNormal"}));
    EXPECT_FALSE(Resources::LoadText("DungeonMoods/Missing"));
    // This path leads back to a file that exists, so only the step out of the root can make it
    // fail.
    EXPECT_FALSE(Resources::LoadText("../engine_resources_test/DungeonMoods/MoodNormal"));
    EXPECT_TRUE(capture.Contains("refused"));
    Resources::SetRoot(previous);
    std::filesystem::remove_all(dir);
}
