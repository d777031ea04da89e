// The headless dungeon run that `./run` starts: see --help.
#include <iostream>
#include <string>
#include <vector>

#include "main/dungeon_run/HeadlessRun.h"
#include "main/dungeon_run/RunOptions.h"

// The exit code is 2 for a refused command line, with the reason on standard error, 0 for the help
// text or a run whose Execute returned true, and 1 for any other run.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Headless::ParsedOptions parsed = Headless::RunOptionsParser::Parse(args);
    if (!parsed.options) {
        std::cerr << "dungeon_run: " << parsed.error << "\n";
        return 2;
    }
    if (parsed.options->help) {
        std::cout << Headless::RunOptionsParser::HelpText();
        return 0;
    }
    Headless::HeadlessRun run(*parsed.options, std::cout);
    return run.Execute() ? 0 : 1;
}
