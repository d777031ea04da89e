#pragma once
#include "app/config/ServerEntry.h"

namespace App {

// The server selection service (registered as App::Binder::ServerSelection at start-up).
class IServerSelection {
public:
    virtual ~IServerSelection() = default;
    virtual const ServerEntry& SelectedServer() const = 0;
};

} // namespace App
