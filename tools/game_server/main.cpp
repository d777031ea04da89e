// The local game API server:
// `game_server [--port N] [--data DIR] [--master DIR] [--debug-key-file PATH]`.
// Listens on 127.0.0.1 until interrupted; the "Debug/" endpoints answer only with a debug key.
// The key is read from a file, not taken as an argument, so that it stays out of the process list.
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "game_server/GameServer.h"
#include "game_server/accounts/StarterAccount.h"
#include "game_server/endpoints/master/MasterEndpoints.h"

namespace {
// The handler does nothing but set this flag, the kind of write a signal handler may do; main
// polls it and stops the server on its own thread.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

constexpr const char* USAGE =
    "usage: game_server [--port N] [--data DIR] [--master DIR] [--debug-key-file PATH]\n"
    "  --port N        the loopback port (0: a free one; default 8080)\n"
    "  --data DIR      the folder of the accounts database (default ~/.local/share/dungeon-client/game_server)\n"
    "  --master DIR    the master tables and new accounts' seeds (default data/sample)\n";

// The file's first line, without its line end; nothing when it cannot be read or is empty.
std::optional<std::string> ReadKeyFile(const std::string& path) {
    std::ifstream in(path);
    std::string key;
    if (!in || !std::getline(in, key)) return std::nullopt;
    // getline drops the '\n' but leaves the '\r' of a file with Windows line ends, which would
    // otherwise become part of the key.
    if (!key.empty() && key.back() == '\r') key.pop_back();
    if (key.empty()) return std::nullopt;
    return key;
}

std::optional<int> ParsePort(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "80a" stops before its end, and a value too large for an
    // int sets `ec`. 0 is accepted and asks for a free port.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || value < 0 || value > 65535)
        return std::nullopt;
    return value;
}

std::filesystem::path DefaultAccountsFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty variable counts as unset. XDG_DATA_HOME comes first, then HOME with ".local/share",
    // and the temporary folder is the last resort.
    std::filesystem::path base = xdg && *xdg     ? std::filesystem::path(xdg)
                                 : home && *home ? std::filesystem::path(home) / ".local" / "share"
                                                 : std::filesystem::temp_directory_path();
    return base / "dungeon-client" / "game_server";
}

bool IsFolder(const std::filesystem::path& path) {
    // With an error code the check answers false for an unreadable path instead of throwing.
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}
} // namespace

int main(int argc, char** argv) {
    int port = 8080;
    game_server::GameServer::Options options{SOURCE_DIR "/data/sample", ""};
    std::optional<std::filesystem::path> accounts;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so an option in last place is refused like an unknown one.
        // Exit code 2 stands for bad arguments, 1 for a server that could not start.
        if (i + 1 >= argc || (arg != "--port" && arg != "--data" && arg != "--master" && arg != "--debug-key-file")) {
            std::cerr << USAGE;
            return 2;
        }
        // Steps over the value, so the loop's own increment lands on the next option.
        const std::string value = argv[++i];
        if (arg == "--port") {
            auto parsed = ParsePort(value);
            if (!parsed) {
                std::cerr << "game_server: --port takes a number from 0 to 65535, not \"" << value << "\"\n";
                return 2;
            }
            port = *parsed;
        } else if (arg == "--data" || arg == "--master") {
            // A folder named on the command line must exist already; only the default accounts
            // folder is created, further down.
            if (!IsFolder(value)) {
                std::cerr << "game_server: " << arg << ": no such folder: " << value << "\n";
                return 2;
            }
            if (arg == "--data")
                accounts = value;
            else
                options.dataDir = value;
        } else {
            auto key = ReadKeyFile(value);
            if (!key) {
                std::cerr << "game_server: no debug key in " << value << "\n";
                return 2;
            }
            options.debugKey = *key;
        }
    }
    if (!accounts) {
        accounts = DefaultAccountsFolder();
        std::error_code ec;
        std::filesystem::create_directories(*accounts, ec);
    }
    // The options have to be complete here, since the server is constructed from them below.
    options.accountsDir = *accounts;
    // Every new player starts with the sample's units, equipment and Mysets, as in a run.
    options.prepareNewAccount = game_server::StarterAccount::Fill;
    game_server::GameServer server(options);
    // Registered before Start, so that the endpoints are in place when the first request arrives.
    game_server::MasterEndpoints::Register(server);
    if (!server.Start(port)) {
        std::cerr << "game_server: " << server.StartError() << "\n";
        return 1;
    }
    // With port 0 the address is known only after the start, hence BaseUrl and not `port`. The
    // flush lets a program reading through a pipe see the line at once.
    std::cout << "game_server: listening on " << server.BaseUrl() << " (accounts in " << accounts->string() << ")"
              << std::endl;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Reached within about 100 ms of a signal, the length of one sleep.
    server.Stop();
    return 0;
}
