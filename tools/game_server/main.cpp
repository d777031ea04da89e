// The local game API server: `game_server [--port N] [--data DIR] [--debug-key-file PATH]`.
// Listens on 127.0.0.1 until interrupted; the "Debug/" endpoints answer only with a debug key.
// The key is read from a file, not taken as an argument, so that it stays out of the process list.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "game_server/GameServer.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

// The file's first line, without its line end; nothing when it cannot be read or is empty.
std::optional<std::string> ReadKeyFile(const std::string& path) {
    std::ifstream in(path);
    std::string key;
    if (!in || !std::getline(in, key)) return std::nullopt;
    if (!key.empty() && key.back() == '\r') key.pop_back();
    if (key.empty()) return std::nullopt;
    return key;
}
} // namespace

int main(int argc, char** argv) {
    int port = 8080;
    game_server::GameServer::Options options{SOURCE_DIR "/data/sample", ""};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (arg == "--data" && i + 1 < argc) {
            options.dataDir = argv[++i];
        } else if (arg == "--debug-key-file" && i + 1 < argc) {
            auto key = ReadKeyFile(argv[++i]);
            if (!key) {
                std::cerr << "game_server: no debug key in " << argv[i] << "\n";
                return 2;
            }
            options.debugKey = *key;
        } else {
            std::cerr << "usage: game_server [--port N] [--data DIR] [--debug-key-file PATH]\n";
            return 2;
        }
    }
    if (port < 0 || port > 65535) {
        std::cerr << "game_server: port out of range\n";
        return 2;
    }
    game_server::GameServer server(options);
    if (!server.Start(port)) {
        std::cerr << "game_server: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    std::cout << "game_server: listening on " << server.BaseUrl() << "/v1/" << std::endl;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.Stop();
    return 0;
}
