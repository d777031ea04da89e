#pragma once
#include <optional>
#include <utility>

#include "app/config/IServerSelection.h"

namespace App {

// Which game API server the client talks to: the production entry, whatever the user data
// holds. A launch that names a server (a command-line address, a local server started in this
// process) gives that entry as the production one.
class ServerSelection final : public IServerSelection {
public:
    // ConfigApi's production entry.
    ServerSelection();
    explicit ServerSelection(ServerEntry production) : m_production(std::move(production)) {}

    // The selected entry; the production entry until one is selected.
    const ServerEntry& SelectedServer() const override { return m_selected ? *m_selected : m_production; }
    bool IsSelected() const override { return m_selected.has_value(); }
    void Initialize(const GameLogic::UserData* /*userData*/) override { m_selected = m_production; }

private:
    ServerEntry m_production;
    std::optional<ServerEntry> m_selected;
};

} // namespace App
