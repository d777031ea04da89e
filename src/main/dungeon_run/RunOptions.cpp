/*
 * Turns the command line into RunOptions, or into one sentence saying why it cannot. Parse walks
 * the arguments once from left to right, sends the numeric values through Number and the server
 * address through IsHttpUrl, and returns at the first argument it refuses. An option that is not
 * given keeps its initial value from RunOptions. HelpText is the text for --help, which the
 * window's parser extends with its own options.
 */
#include "main/dungeon_run/RunOptions.h"

#include <charconv>
#include <limits>

namespace Headless {

namespace {

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" ends too early and gives nullopt, as do an empty text, a leading space or plus sign, and a
// value too large for T. An unsigned T refuses a minus sign too, so "-1" does not wrap round to a
// huge seed.
template <class T> std::optional<T> Number(const std::string& text, T min, T max) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < min || value > max) return std::nullopt;
    return value;
}

bool IsHttpUrl(const std::string& url) {
    return (url.starts_with("http://") && url.size() > 7) || (url.starts_with("https://") && url.size() > 8);
}

} // namespace

ParsedOptions RunOptionsParser::Parse(const std::vector<std::string>& args) {
    RunOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after --help, so a bad argument behind it is still reported as an
            // error.
            options.help = true;
            continue;
        }
        // This check comes before the name is looked at: a last argument "--foo" is reported as
        // needing a value, not as unknown.
        if (i + 1 >= args.size()) return {std::nullopt, arg + " needs a value (see --help)"};
        // arg refers to the earlier element and still names the option after i has moved on to the
        // value.
        const std::string& value = args[++i];
        if (arg == "--dungeon") {
            auto n = Number<int32_t>(value, 1, std::numeric_limits<int32_t>::max());
            if (!n) return {std::nullopt, "--dungeon takes a dungeon id of 1 or more"};
            options.dungeonId = *n;
        } else if (arg == "--myset") {
            auto n = Number<int32_t>(value, 0, std::numeric_limits<int32_t>::max());
            if (!n) return {std::nullopt, "--myset takes a Myset id (0: the main one)"};
            options.mysetId = *n;
        } else if (arg == "--floors") {
            auto n = Number<int>(value, 1, 100000);
            if (!n) return {std::nullopt, "--floors takes a number from 1 to 100000"};
            options.floors = *n;
        } else if (arg == "--seed") {
            auto n = Number<uint64_t>(value, 0, std::numeric_limits<uint64_t>::max());
            if (!n) return {std::nullopt, "--seed takes an unsigned number"};
            options.seed = *n;
        } else if (arg == "--server") {
            if (!IsHttpUrl(value)) return {std::nullopt, "--server takes an http:// or https:// base address"};
            options.serverUrl = value;
            while (options.serverUrl.ends_with('/')) options.serverUrl.pop_back();
        } else if (arg == "--data") {
            if (value.empty()) return {std::nullopt, "--data takes a folder"};
            options.dataDir = value;
        } else {
            return {std::nullopt, "unknown option " + arg + " (see --help)"};
        }
    }
    return {options, ""};
}

// The defaults, the third death and the 1800 seconds are plain text here; they repeat the initial
// values in RunOptions and RunDriver::Settings and have to be changed along with them.
std::string RunOptionsParser::HelpText() {
    return "usage: dungeon_run [--dungeon ID] [--myset ID] [--floors N] [--seed N] [--server URL] [--data DIR]\n"
           "\n"
           "Plays the game client headless against a game API server, as a player who taps through\n"
           "it: the title (its content update, the master data, the account's snapshot), home, where\n"
           "it picks the Myset and challenges the dungeon, the floors with the hero under the AI, and\n"
           "home again when N floors are cleared, or after the hero's third death on a floor, or when\n"
           "a floor is not cleared in 1800 simulated seconds. At a death the death menu gives up (the\n"
           "sample data has no revive item) and the floor starts again. A run left open on the server\n"
           "is resumed from the title. Without the setting content.base_url the content comes from a\n"
           "content server started in this process with data/content/.\n"
           "\n"
           "  --dungeon ID   the dungeon to enter (default 1)\n"
           "  --myset ID     the Myset to enter with (default 0: the main Myset)\n"
           "  --floors N     floors to clear before going home (default 10)\n"
           "  --seed N       the seed of the game's random generator (default 1); the same seed on\n"
           "                 the in-process server gives the same run\n"
           "  --server URL   use the game API server at URL instead of starting the local one in\n"
           "                 this process on a free loopback port, seeded from data/sample/\n"
           "  --data DIR     keep the account (preferences, master cache, unfinished-run save) in\n"
           "                 DIR, made when missing (a folder that cannot be made stops the run);\n"
           "                 a run whose process was killed resumes from there (default: a\n"
           "                 scratch folder removed at the end)\n"
           "\n"
           "Prints each scene as it becomes current (\"scene Title\", \"scene Home\", and\n"
           "\"scene LayoutLoad\" for the dungeon), one line per floor (floor, kills, rare enemies,\n"
           "boss, coins, experience, drops, hero HP) and a summary (simulated time, wall time, their\n"
           "ratio, requests sent). The wallet also gains the ten coins per floor reached that going\n"
           "home credits. Problems with the settings and the start-up go to standard error.\n";
}

} // namespace Headless
