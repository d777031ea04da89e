// The dungeon run in a desktop window, as `./run --window` starts it: see --help.
#include <iostream>
#include <string>
#include <vector>

#include "main/dungeon_window/WindowOptions.h"
#include "main/dungeon_window/WindowRun.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Windowed::ParsedWindowOptions parsed = Windowed::WindowOptionsParser::Parse(args);
    if (!parsed.options) {
        std::cerr << "dungeon_window: " << parsed.error << "\n";
        return 2;
    }
    if (parsed.options->run.help) {
        std::cout << Windowed::WindowOptionsParser::HelpText();
        return 0;
    }
    Windowed::WindowRun run(*parsed.options, std::cout);
    return run.Execute();
}
