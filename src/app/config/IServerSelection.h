#pragma once
#include "app/config/ServerEntry.h"

namespace GameLogic {
class UserData;
}

namespace App {

// The server selection service (registered as App::Binder::ServerSelection at start-up).
class IServerSelection {
public:
    virtual ~IServerSelection() = default;
    virtual const ServerEntry& SelectedServer() const = 0;
    // True once a server is selected.
    virtual bool IsSelected() const = 0;
    // Selects the server for the account (the user data).
    virtual void Initialize(const GameLogic::UserData* userData) = 0;
};

} // namespace App
