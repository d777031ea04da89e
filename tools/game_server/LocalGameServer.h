#pragma once
#include <memory>

#include "game_server/GameServer.h"

namespace game_server {

// The local game server for tests and tools: started on a free loopback port with the sample
// data, and selected as the client's server (App::Binder::ServerSelection) while it lives.
class LocalGameServer {
public:
    LocalGameServer();
    explicit LocalGameServer(GameServer::Options options);
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    bool Running() const { return m_running; }
    GameServer& Server() { return *m_server; }
    GameServer* operator->() { return m_server.get(); }

    static GameServer::Options SampleOptions();

private:
    std::unique_ptr<GameServer> m_server;
    bool m_running = false;
};

} // namespace game_server
