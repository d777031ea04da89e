#pragma once
#include <optional>
#include <string>
#include <vector>

#include "main/dungeon_run/RunOptions.h"

namespace Windowed {

// The headless run's options, played in a window.
struct WindowOptions {
    Headless::RunOptions run;
    // Simulated seconds per second of real time.
    double speed = 1;
    // Where to write a picture of the window every ten simulated seconds; empty writes none.
    std::string shotsDir;
};

struct ParsedWindowOptions {
    std::optional<WindowOptions> options;
    std::string error;
};

// Takes --window and --speed N out of the command line and hands the rest to the headless
// run's parser.
class WindowOptionsParser {
public:
    static ParsedWindowOptions Parse(const std::vector<std::string>& args);
    static std::string HelpText();
};

} // namespace Windowed
