/*
 * Splits the command line between the window and the run: --window, --shots and --speed are taken
 * out here, and what is left goes in its order to RunOptionsParser, whose error is passed on
 * unchanged. HelpText appends the window's options to the run's text.
 */
#include "main/dungeon_window/WindowOptions.h"

#include <charconv>
#include <cmath>

namespace Windowed {

namespace {
// The --speed error and the help text spell this limit out as 1000 and have to change with it.
constexpr double kMaxSpeed = 1000;
} // namespace

ParsedWindowOptions WindowOptionsParser::Parse(const std::vector<std::string>& args) {
    WindowOptions options;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        // Accepted and dropped, since RunOptionsParser does not know this option.
        if (args[i] == "--window") continue;
        if (args[i] == "--shots") {
            if (i + 1 >= args.size() || args[i + 1].empty()) return {std::nullopt, "--shots takes a folder"};
            options.shotsDir = args[++i];
            continue;
        }
        if (args[i] != "--speed") {
            rest.push_back(args[i]);
            continue;
        }
        if (i + 1 >= args.size()) return {std::nullopt, "--speed needs a value (see --help)"};
        const std::string& text = args[++i];
        double speed = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), speed);
        // from_chars also reads "inf" and "nan". A NaN would pass both range comparisons, as each
        // is false for it, so isfinite is needed.
        if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(speed) || speed <= 0 ||
            speed > kMaxSpeed)
            return {std::nullopt, "--speed takes a number above 0 and at most 1000"};
        options.speed = speed;
    }
    Headless::ParsedOptions run = Headless::RunOptionsParser::Parse(rest);
    if (!run.options) return {std::nullopt, run.error};
    options.run = *run.options;
    return {options, ""};
}

std::string WindowOptionsParser::HelpText() {
    return Headless::RunOptionsParser::HelpText() +
           "\n"
           "In a window (./run --window [options]):\n"
           "  --window       show the run in a desktop window at real time\n"
           "  --speed N      play N times faster than real time (default 1; up to 1000)\n"
           "  --shots DIR    write a picture of the window to DIR every ten simulated seconds\n"
           "Closing the window stops the run at once; the account's files in --data stay whole, and\n"
           "a run against a lasting --server resumes from them next time.\n";
}

} // namespace Windowed
