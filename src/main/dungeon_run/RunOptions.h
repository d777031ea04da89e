#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Headless {

// What one headless run is asked to do.
struct RunOptions {
    int32_t dungeonId = 1;
    // The loadout to enter with; 0 takes the main one.
    int32_t mysetId = 0;
    // Floors to clear before going home.
    int floors = 10;
    uint64_t seed = 1;
    // The game API server's base address; empty starts the local one in this process.
    std::string serverUrl;
    // The folder of the account's preferences, master cache and unfinished-run file; empty
    // uses a fresh scratch folder that is removed afterwards.
    std::string dataDir;
    bool help = false;
};

// The command line as options, or the reason it is not one.
struct ParsedOptions {
    std::optional<RunOptions> options;
    std::string error;
};

class RunOptionsParser {
public:
    static ParsedOptions Parse(const std::vector<std::string>& args);
    static std::string HelpText();
};

} // namespace Headless
