// The local game API server: `game_server [--port N] [--data DIR] [--debug-key KEY]`. Listens
// on 127.0.0.1 until interrupted; the "Debug/" endpoints answer only with a debug key.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "game_server/GameServer.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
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
        } else if (arg == "--debug-key" && i + 1 < argc) {
            options.debugKey = argv[++i];
        } else {
            std::cerr << "usage: game_server [--port N] [--data DIR] [--debug-key KEY]\n";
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
