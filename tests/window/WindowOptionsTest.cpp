/*
 * Feeds argument lists to the window run's parser and checks what it accepts, the values it fills
 * in when an option is absent, and that a refusal comes with an error text. The window's own
 * options and those of the run beneath it go through the same call.
 */
#include <gtest/gtest.h>

#include "main/dungeon_window/WindowOptions.h"

namespace {

using Windowed::WindowOptionsParser;

TEST(WindowOptions, SpeedShotsAndTheRunsOwnOptions) {
    // The speed and floors of a refused case are fillers, never compared. The accepted 1000 beside
    // the refused 1001 fixes the upper limit as inclusive, and "nan" and "inf" must be refused
    // although they can be read as numbers.
    struct Case {
        std::vector<std::string> args;
        bool ok;
        double speed;
        int floors;
    } cases[] = {
        {{"--window"}, true, 1, 10},         {{"--window", "--speed", "4", "--floors", "2"}, true, 4, 2},
        {{"--speed", "0.5"}, true, 0.5, 10}, {{"--speed", "1000"}, true, 1000, 10},
        {{"--speed", "0"}, false, 0, 0},     {{"--speed", "-2"}, false, 0, 0},
        {{"--speed", "1001"}, false, 0, 0},  {{"--speed", "fast"}, false, 0, 0},
        {{"--speed", "nan"}, false, 0, 0},   {{"--speed", "inf"}, false, 0, 0},
        {{"--speed"}, false, 0, 0},          {{"--floors", "0"}, false, 0, 0},
        {{"--shots"}, false, 0, 0},          {{"--window", "--bogus", "1"}, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto parsed = WindowOptionsParser::Parse(c.args);
        ASSERT_EQ(parsed.options.has_value(), c.ok) << c.args.size() << " " << parsed.error;
        if (!c.ok) {
            EXPECT_FALSE(parsed.error.empty());
            continue;
        }
        EXPECT_EQ(parsed.options->speed, c.speed);
        EXPECT_EQ(parsed.options->run.floors, c.floors);
    }
    const auto shots = WindowOptionsParser::Parse({"--shots", "pictures", "--seed", "7"});
    ASSERT_TRUE(shots.options);
    EXPECT_EQ(shots.options->shotsDir, "pictures");
    EXPECT_EQ(shots.options->run.seed, 7u);
    EXPECT_NE(WindowOptionsParser::HelpText().find("--speed N"), std::string::npos);
}

} // namespace
