#include "game_server/LocalGameServer.h"

#include "app/config/IServerSelection.h"
#include "app/context/Binder.h"
#include "platform/http/HttpTransfer.h"

namespace game_server {

namespace {
class FixedServerSelection final : public App::IServerSelection {
public:
    explicit FixedServerSelection(App::ServerEntry entry) : m_entry(std::move(entry)) {}
    const App::ServerEntry& SelectedServer() const override { return m_entry; }

private:
    App::ServerEntry m_entry;
};
} // namespace

GameServer::Options LocalGameServer::SampleOptions() { return GameServer::Options{SOURCE_DIR "/data/sample", ""}; }

LocalGameServer::LocalGameServer() : LocalGameServer(SampleOptions()) {}

LocalGameServer::LocalGameServer(GameServer::Options options)
    : m_server(std::make_unique<GameServer>(std::move(options))) {
    m_running = m_server->Start(0);
    if (m_running)
        App::Binder::SetServerSelection(
            std::make_shared<FixedServerSelection>(App::ServerEntry{"local", m_server->BaseUrl(), "local", ""}));
}

LocalGameServer::~LocalGameServer() {
    App::Binder::SetServerSelection(nullptr);
    // Kept-alive client connections would hold the server's workers until their time-out.
    platform::HttpTransfer::CloseIdleConnections();
    m_server->Stop();
}

} // namespace game_server
