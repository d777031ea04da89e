/*
 * Starts the server on a free port and, on success, makes its base URL the client's server
 * selection; destruction undoes this in reverse, clearing the selection first.
 */
#include "game_server/LocalGameServer.h"

#include "app/config/FixedServerSelection.h"
#include "app/context/Binder.h"
#include "platform/http/HttpTransfer.h"

namespace game_server {

GameServer::Options LocalGameServer::SampleOptions() { return GameServer::Options{SOURCE_DIR "/data/sample", ""}; }

LocalGameServer::LocalGameServer() : LocalGameServer(SampleOptions()) {}

LocalGameServer::LocalGameServer(GameServer::Options options)
    : m_server(std::make_unique<GameServer>(std::move(options))) {
    // A failed start leaves the earlier selection in place, so callers need to check Running().
    m_running = m_server->Start(0);
    if (m_running)
        App::Binder::SetServerSelection(
            std::make_shared<App::FixedServerSelection>(App::ServerEntry{"local", m_server->BaseUrl(), "local", ""}));
}

LocalGameServer::~LocalGameServer() {
    // Runs even after a failed start, so it also drops a selection set elsewhere.
    App::Binder::SetServerSelection(nullptr);
    // Kept-alive client connections would hold the server's workers until their time-out.
    platform::HttpTransfer::CloseIdleConnections();
    m_server->Stop();
}

} // namespace game_server
