/*
 * Runs the command-line parser on argument lists and checks the two outcomes of its result:
 * options filled in on success, or no options and a non-empty error text on refusal. Values are
 * compared after parsing, so clean-up of the input is covered too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/dungeon_run/RunOptions.h"

using Headless::RunOptionsParser;

TEST(RunOptions, DefaultsAndEveryOptionTaken) {
    auto plain = RunOptionsParser::Parse({});
    ASSERT_TRUE(plain.options);
    EXPECT_EQ(plain.options->dungeonId, 1);
    EXPECT_EQ(plain.options->mysetId, 0);
    EXPECT_EQ(plain.options->floors, 10);
    EXPECT_TRUE(plain.options->serverUrl.empty());

    auto all =
        RunOptionsParser::Parse({"--dungeon", "2", "--myset", "3", "--floors", "5", "--seed", "18446744073709551615",
                                 "--server", "http://127.0.0.1:9000//", "--data", "/tmp/x"});
    ASSERT_TRUE(all.options) << all.error;
    EXPECT_EQ(all.options->dungeonId, 2);
    EXPECT_EQ(all.options->mysetId, 3);
    EXPECT_EQ(all.options->floors, 5);
    // This is 2^64 - 1, the largest unsigned 64-bit value: a seed read through a signed type or a
    // double would not arrive intact.
    EXPECT_EQ(all.options->seed, 18446744073709551615ull);
    // The URL went in with two trailing slashes, and both must be gone.
    EXPECT_EQ(all.options->serverUrl, "http://127.0.0.1:9000");
    EXPECT_EQ(all.options->dataDir, "/tmp/x");
    EXPECT_TRUE(RunOptionsParser::Parse({"--help"}).options->help);
    EXPECT_NE(RunOptionsParser::HelpText().find("--server URL"), std::string::npos);
}

TEST(RunOptions, BadValuesAreRefusedWithTheReason) {
    // "3x" has text after its digits, "--floors" alone lacks its value, and 99999999999 does not
    // fit in 32 bits.
    const std::vector<std::vector<std::string>> bad = {
        {"--floors"},        {"--floors", "0"},     {"--floors", "3x"},           {"--dungeon", "-1"},
        {"--myset", "many"}, {"--seed", "-5"},      {"--server", "ftp://host"},   {"--server", "http://"},
        {"--data", ""},      {"--frobnicate", "1"}, {"--dungeon", "99999999999"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        auto parsed = RunOptionsParser::Parse(args);
        EXPECT_FALSE(parsed.options);
        EXPECT_FALSE(parsed.error.empty());
    }
}
