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
    // True once a server is selected (a fixed selection always is).
    virtual bool IsSelected() const { return true; }
    // Selects the server for the account (the user data); nothing for a fixed selection.
    virtual void Initialize(const GameLogic::UserData* /*userData*/) {}
};

} // namespace App
