#pragma once
#include <utility>

#include "app/config/IServerSelection.h"

namespace App {

// A server selection that always names the one server it was given (a server address passed
// on the command line, or a local server started in this process).
class FixedServerSelection final : public IServerSelection {
public:
    explicit FixedServerSelection(ServerEntry entry) : m_entry(std::move(entry)) {}
    const ServerEntry& SelectedServer() const override { return m_entry; }

private:
    ServerEntry m_entry;
};

} // namespace App
